// korvale-batch: computes the head loss of every pipe section in a CSV table.

#include "ProcessTable.h"
#include "res/Version.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* kName = "korvale-batch";

constexpr const char* kUsage =
    "Usage: korvale-batch [FILE]\n"
    "Computes the head loss h of each pipe section in a CSV table.\n"
    "\n"
    "Reads FILE, or standard input when FILE is absent or \"-\": UTF-8 CSV (RFC 4180)\n"
    "whose header names the columns L (length, m), n (Manning roughness), D (diameter,\n"
    "m) and Q (flow, L/s) in any order; other columns are carried through. A header\n"
    "that already has a column h is refused. Writes the table to standard output with\n"
    "L, n, D and Q as the calculator shows them and a last column h.\n"
    "\n"
    "A record with a value that is not a number, or with a different number of cells\n"
    "than the header, is copied unchanged with h empty (nothing is added when the cells\n"
    "do not line up) and reported on standard error. Diagnostics name the input line\n"
    "on which the record starts; the header is line 1. Empty lines are copied.\n"
    "\n"
    "Options:\n"
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "Exit status: 0 when every record was computed, 1 when some were refused,\n"
    "2 on a usage error, a bad header, malformed CSV or an input or output error.\n";

void Complain(const std::string& message) { std::fprintf(stderr, "%s: %s\n", kName, message.c_str()); }

struct Options {
  const char* path = nullptr;  // nullptr for standard input
};

// -1 to go on, or the exit status.
int ParseArguments(int argc, char** argv, Options& options) {
  bool positional = false;
  bool endOfOptions = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (!endOfOptions && arg == "--help") {
      std::fputs(kUsage, stdout);
      return std::fflush(stdout) == 0 ? kAllComputed : kFailed;
    }
    if (!endOfOptions && arg == "--version") {
      std::printf("%s %s\n", kName, KORVALE_VERSION_STRING);
      return std::fflush(stdout) == 0 ? kAllComputed : kFailed;
    }
    if (!endOfOptions && arg == "--") {
      endOfOptions = true;
      continue;
    }
    if (!endOfOptions && arg.size() > 1 && arg[0] == '-') {
      Complain("unknown option '" + std::string(arg) + "' (try --help)");
      return kFailed;
    }
    if (positional) {
      Complain("too many arguments: only one input file is read (try --help)");
      return kFailed;
    }
    positional = true;
    options.path = arg == "-" ? nullptr : argv[i];
  }
  return -1;
}

int OpenInput(const Options& options, std::string& name) {
  if (options.path == nullptr) {
    name = "standard input";
    return STDIN_FILENO;
  }
  name = "'" + std::string(options.path) + "'";
  const int fd = ::open(options.path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    Complain("cannot open " + name + ": " + std::strerror(errno));
    return -1;
  }
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
    Complain("cannot read " + name + ": " + std::strerror(EISDIR));
    ::close(fd);
    return -1;
  }
  return fd;
}

// The input file or standard input, through read(2) in large chunks.
class FileSource : public TableSource {
public:
  explicit FileSource(int fd) : fd_(fd), buffer_(std::size_t{1} << 18) {}
  bool Read(std::string_view& chunk) override {
    for (;;) {
      const ssize_t got = ::read(fd_, buffer_.data(), buffer_.size());
      if (got >= 0) {
        chunk = std::string_view(buffer_.data(), static_cast<std::size_t>(got));
        return true;
      }
      if (errno != EINTR) {
        error_ = errno;
        return false;
      }
    }
  }
  std::string error() const override { return std::strerror(error_); }

private:
  int fd_;
  std::vector<char> buffer_;
  int error_ = 0;
};

// Standard output through write(2), so a failed write (a closed pipe, a full disk)
// is seen at once; SIGPIPE is ignored for the same reason. Diagnostics go to
// standard error.
class StandardOutput : public TableSink {
public:
  bool Write(std::string_view bytes) override {
    while (!bytes.empty()) {
      const ssize_t written = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
      if (written < 0) {
        if (errno == EINTR) continue;
        error_ = errno;
        return false;
      }
      bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
  }
  std::string error() const override { return std::strerror(error_); }
  void Complain(const std::string& message) override { ::Complain(message); }

private:
  int error_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  std::signal(SIGPIPE, SIG_IGN);

  Options options;
  if (const int status = ParseArguments(argc, argv, options); status >= 0) return status;

  std::string inputName;
  const int fd = OpenInput(options, inputName);
  if (fd < 0) return kFailed;
  FileSource source(fd);
  StandardOutput output;
  const int status = ProcessTable(source, output, inputName);
  if (fd != STDIN_FILENO) ::close(fd);
  return status;
}
