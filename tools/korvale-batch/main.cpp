// korvale-batch: computes the missing quantity of every pipe section in a CSV table.

#include "AddedColumns.h"
#include "ProcessTable.h"
#include "ProgressLine.h"
#include "ShownText.h"
#include "res/Version.h"

#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* kName = "korvale-batch";
constexpr unsigned kMaxJobs = 1024;

constexpr const char* kUsage =
    "Usage: korvale-batch [OPTION]... [FILE]\n"
    "Computes the missing quantity of each pipe section in a CSV table: its head loss\n"
    "h, or the diameter D, flow Q, length L or roughness n that an allowed h permits.\n"
    "\n"
    "Reads FILE, or standard input when FILE is absent or \"-\": UTF-8 CSV (RFC 4180)\n"
    "whose header names four of the columns L (length, m), n (Manning roughness),\n"
    "D (diameter, m), Q (flow, L/s) and h (head loss, m), in any order; other columns\n"
    "are carried through. The fifth is computed and appended as the last column,\n"
    "named as its quantity: without h, the head loss; without D, the smallest\n"
    "diameter the calculator's field can show whose head loss is at most h; without\n"
    "Q, L or n, the largest value whose head loss is at most h. A header naming all\n"
    "five, or fewer than four, is refused. Writes the table to standard output with\n"
    "the named quantities as the calculator shows them (15 significant digits, 6 for\n"
    "D).\n"
    "\n"
    "A record with a value that is not a number, without an answer (a flow of 0 has\n"
    "no smallest diameter, say), or with a different number of cells than the\n"
    "header, is copied unchanged with the new cells empty (nothing is added when the\n"
    "cells do not line up) and reported on standard error with the reason. So is a\n"
    "record longer than 1048576 bytes, which is passed through as it is read, never\n"
    "held whole. Diagnostics name the input line on which the record starts; the\n"
    "header is line 1. Empty lines are copied. A quote left open is reported on the\n"
    "line where it opens, after the rest of the input has been copied through.\n"
    "\n"
    "When standard error is a terminal and standard output is not, a run longer than\n"
    "a second shows its progress on standard error.\n"
    "\n"
    "Options:\n"
    "  --add LIST  after the computed column, append the columns of LIST, any of v,\n"
    "              i and dn separated by commas, in the order given: v the flow\n"
    "              velocity (m/s), i the hydraulic gradient (m/km), dn the smallest\n"
    "              standard size DN 15 to 2000 whose head loss keeps within h (left\n"
    "              empty and reported when none does); each name once, and a list\n"
    "              given twice is joined; a header that has such a column is refused\n"
    "  --jobs N    compute on N threads (default: the cores this process may use);\n"
    "              the output is the same for every N; memory grows with N, about\n"
    "              2 MiB a job, never with the table\n"
    "  --quiet     show no progress line\n"
    "  --help      show this text and exit\n"
    "  --version   show the version and exit\n"
    "\n"
    "Sizing a pipe: for the section\n"
    "    section,L,n,Q,h\n"
    "    trunk main,1000,0.013,200,3\n"
    "korvale-batch --add v,i,dn writes the diameter D that keeps its head loss within\n"
    "3 m, the velocity and gradient at that D, and the standard size to order:\n"
    "    section,L,n,Q,h,D,v,i,dn\n"
    "    trunk main,1000,0.013,200,3,0.497069,1.03063943166775,3,500\n"
    "\n"
    "Exit status: 0 when every record was computed in full, 1 when some were refused\n"
    "or have an empty dn, 2 on a usage error, a bad header, malformed CSV, an input\n"
    "or output error, output onto the input file, or a lack of memory. When the\n"
    "reader of standard output goes away, the tool stops at once without a message,\n"
    "ended by SIGPIPE (status 141 in the shell), as cat and other filters do.\n";

void Complain(std::string_view message) {
  std::fprintf(stderr, "%s: %.*s\n", kName, static_cast<int>(message.size()), message.data());
}

// The reader of standard output has gone: end as filters do, by SIGPIPE, quietly.
[[noreturn]] void EndOnClosedPipe() {
  std::signal(SIGPIPE, SIG_DFL);
  sigset_t pipe;
  sigemptyset(&pipe);
  sigaddset(&pipe, SIGPIPE);
  pthread_sigmask(SIG_UNBLOCK, &pipe, nullptr);
  std::raise(SIGPIPE);
  _exit(kFailed);
}

unsigned AvailableCores() {
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) != 0) return 1;
  const int count = CPU_COUNT(&set);
  return count > 0 ? static_cast<unsigned>(count) : 1;
}

struct Options {
  const char* path = nullptr;  // nullptr for standard input
  unsigned jobs = 0;           // 0 until chosen
  bool quiet = false;
  std::vector<AddedColumn> added;
};

// Text written for --help and --version; a closed pipe ends quietly here too.
int Show(const char* text) {
  std::fputs(text, stdout);
  if (std::fflush(stdout) == 0) return kAllComputed;
  if (errno == EPIPE) EndOnClosedPipe();
  Complain(std::string("cannot write the output: ") + std::strerror(errno));
  return kFailed;
}

std::optional<unsigned> ParseJobs(std::string_view text) {
  unsigned jobs = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), jobs);
  if (error != std::errc() || end != text.data() + text.size() || jobs < 1 || jobs > kMaxJobs) return std::nullopt;
  return jobs;
}

// The value of option `name` given as "--name VALUE" or "--name=VALUE", moving
// `i` past it; false when `arg` is not that option.
bool OptionValue(std::string_view name, int argc, char** argv, int& i, std::optional<std::string_view>& value) {
  const std::string_view arg = argv[i];
  if (arg.substr(0, name.size()) != name) return false;
  if (arg.size() == name.size()) {
    value = i + 1 < argc ? std::optional<std::string_view>(argv[++i]) : std::nullopt;
    return true;
  }
  if (arg[name.size()] != '=') return false;
  value = arg.substr(name.size() + 1);
  return true;
}

// -1 to go on, or the exit status.
int ParseArguments(int argc, char** argv, Options& options) {
  bool positional = false;
  bool endOfOptions = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (!endOfOptions && arg == "--help") return Show(kUsage);
    if (!endOfOptions && arg == "--version")
      return Show((std::string(kName) + " " + KORVALE_VERSION_STRING + "\n").c_str());
    if (!endOfOptions && arg == "--") {
      endOfOptions = true;
      continue;
    }
    if (!endOfOptions && arg == "--quiet") {
      options.quiet = true;
      continue;
    }
    std::optional<std::string_view> value;
    if (!endOfOptions && OptionValue("--jobs", argc, argv, i, value)) {
      if (!value) {
        Complain("--jobs needs a number (try --help)");
        return kFailed;
      }
      const std::optional<unsigned> jobs = ParseJobs(*value);
      if (!jobs) {
        Complain("--jobs takes a whole number from 1 to " + std::to_string(kMaxJobs) + ", not " + ShownText(*value, '\''));
        return kFailed;
      }
      options.jobs = *jobs;
      continue;
    }
    if (!endOfOptions && OptionValue("--add", argc, argv, i, value)) {
      std::string problem;
      if (!value) {
        Complain("--add needs a list of the columns v, i and dn (try --help)");
        return kFailed;
      }
      if (!ParseAddedColumns(*value, options.added, problem)) {
        Complain(problem + " (try --help)");
        return kFailed;
      }
      continue;
    }
    if (!endOfOptions && arg.size() > 1 && arg[0] == '-') {
      Complain("unknown option " + ShownText(arg, '\'') + " (try --help)");
      return kFailed;
    }
    if (positional) {
      Complain("too many arguments: only one input file is read (try --help)");
      return kFailed;
    }
    positional = true;
    options.path = arg == "-" ? nullptr : argv[i];
  }
  if (options.jobs == 0) options.jobs = AvailableCores();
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

// Writing the table onto the file it reads would read its own output without end.
bool OutputIsInput(int fd) {
  struct stat in {}, out {};
  if (::fstat(fd, &in) != 0 || ::fstat(STDOUT_FILENO, &out) != 0) return false;
  return S_ISREG(out.st_mode) && in.st_dev == out.st_dev && in.st_ino == out.st_ino;
}

// The bytes left to read when the input is a regular file, else 0.
std::uint64_t BytesToRead(int fd) {
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return 0;
  const off_t at = ::lseek(fd, 0, SEEK_CUR);
  return info.st_size > at && at >= 0 ? static_cast<std::uint64_t>(info.st_size - at) : 0;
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

// Standard output through write(2), so a failed write (a full disk, a file-size
// limit) is seen at once; SIGPIPE and SIGXFSZ are ignored for the same reason.
// Diagnostics and the progress line go to standard error.
class StandardOutput : public TableSink {
public:
  explicit StandardOutput(std::optional<ProgressLine> progress) : progress_(progress) {}

  bool Write(std::string_view bytes) override {
    while (!bytes.empty()) {
      const ssize_t written = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
      if (written < 0) {
        if (errno == EINTR) continue;
        if (errno == EPIPE) {
          ClearProgress();
          EndOnClosedPipe();
        }
        error_ = errno;
        return false;
      }
      bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
  }
  std::string error() const override { return std::strerror(error_); }
  void Complain(std::string_view message) override {
    ClearProgress();
    ::Complain(message);
  }
  void Progress(long records, std::uint64_t bytes) override {
    if (!progress_) return;
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start_;
    const std::string line = progress_->Update(records, bytes, elapsed.count());
    if (!line.empty()) std::fprintf(stderr, "\r%s\x1b[K", line.c_str());
  }
  void ClearProgress() {
    if (!progress_ || !progress_->shown()) return;
    std::fputs("\r\x1b[K", stderr);
    progress_->Hidden();
  }

private:
  std::optional<ProgressLine> progress_;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  int error_ = 0;
};

int Run(int argc, char** argv) {
  Options options;
  if (const int status = ParseArguments(argc, argv, options); status >= 0) return status;

  std::string inputName;
  const int fd = OpenInput(options, inputName);
  if (fd < 0) return kFailed;
  if (OutputIsInput(fd)) {
    Complain(inputName + ": input file is output file");
    return kFailed;
  }
  std::optional<ProgressLine> progress;
  if (!options.quiet && ::isatty(STDERR_FILENO) && !::isatty(STDOUT_FILENO)) progress.emplace(BytesToRead(fd));

  FileSource source(fd);
  StandardOutput output(progress);
  TableOptions table;
  table.jobs = options.jobs;
  table.added = options.added;
  const int status = ProcessTable(source, output, inputName, table);
  output.ClearProgress();
  if (fd != STDIN_FILENO) ::close(fd);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  try {
    return Run(argc, argv);
  } catch (const std::bad_alloc&) {
    Complain("out of memory");
    return kFailed;
  }
}
