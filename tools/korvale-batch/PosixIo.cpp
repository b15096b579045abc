// The operating system's part of korvale-batch on Linux and other POSIX systems.

#include "OperatingSystem.h"

#include "GatheredWrite.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <pthread.h>
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

namespace os {

namespace {

int Descriptor(std::intptr_t handle) { return static_cast<int>(handle); }

Error LastError() { return {static_cast<unsigned long>(errno)}; }

// All of `bytes` to `fd`, through interruptions and partial writes; false with errno set.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

void PrepareProcess() {
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
}

std::vector<std::string> Arguments(int argc, char** argv) { return std::vector<std::string>(argv + 1, argv + argc); }

unsigned UsableCores() {
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) != 0) return 1;
  const int count = CPU_COUNT(&set);
  return count > 0 ? static_cast<unsigned>(count) : 1;
}

std::uint64_t PhysicalMemory() {
  const long pages = ::sysconf(_SC_PHYS_PAGES);
  const long pageSize = ::sysconf(_SC_PAGESIZE);
  if (pages <= 0 || pageSize <= 0) return 0;
  return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize);
}

std::string Error::Text() const { return std::strerror(static_cast<int>(code)); }

Input::Input() : handle_(STDIN_FILENO) {}

Input::~Input() {
  if (owned_) ::close(Descriptor(handle_));
}

Input::Opened Input::Open(const std::string& path, Error& error) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = LastError();
    return Opened::kCannotOpen;
  }
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
    ::close(fd);
    error = {EISDIR};
    return Opened::kCannotRead;
  }
  if (owned_) ::close(Descriptor(handle_));
  handle_ = fd;
  owned_ = true;
  return Opened::kYes;
}

bool Input::Read(char* buffer, std::size_t size, std::size_t& got, Error& error) {
  for (;;) {
    const ssize_t read = ::read(Descriptor(handle_), buffer, size);
    if (read >= 0) {
      got = static_cast<std::size_t>(read);
      return true;
    }
    if (errno != EINTR) {
      error = LastError();
      return false;
    }
  }
}

bool Input::IsStandardOutput() const {
  struct stat in {}, out {};
  if (::fstat(Descriptor(handle_), &in) != 0 || ::fstat(STDOUT_FILENO, &out) != 0) return false;
  return S_ISREG(out.st_mode) && in.st_dev == out.st_dev && in.st_ino == out.st_ino;
}

std::uint64_t Input::BytesLeft() const {
  struct stat info {};
  if (::fstat(Descriptor(handle_), &info) != 0 || !S_ISREG(info.st_mode)) return 0;
  const off_t at = ::lseek(Descriptor(handle_), 0, SEEK_CUR);
  return info.st_size > at && at >= 0 ? static_cast<std::uint64_t>(info.st_size - at) : 0;
}

// Through write(2), so that a failed write (a full disk, a file-size limit) is
// seen at once; SIGPIPE and SIGXFSZ are ignored for the same reason.
Written WriteStandardOutput(std::string_view bytes, Error& error) {
  if (WriteAll(STDOUT_FILENO, bytes)) return Written::kAll;
  if (errno == EPIPE) return Written::kReaderGone;
  error = LastError();
  return Written::kFailed;
}

[[noreturn]] void EndForGoneReader() {
  std::signal(SIGPIPE, SIG_DFL);
  sigset_t pipe;
  sigemptyset(&pipe);
  sigaddset(&pipe, SIGPIPE);
  pthread_sigmask(SIG_UNBLOCK, &pipe, nullptr);
  std::raise(SIGPIPE);
  _exit(2);
}

void WriteStandardError(std::initializer_list<std::string_view> parts) {
  WriteGathered(parts, [](std::string_view bytes, bool) { WriteAll(STDERR_FILENO, bytes); });
}

std::string ProgramPath() {
  std::error_code error;
  const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : path.string();
}

bool StandardErrorIsTerminal() { return ::isatty(STDERR_FILENO) != 0; }
bool StandardOutputIsTerminal() { return ::isatty(STDOUT_FILENO) != 0; }

void DrawProgressLine(std::string_view line) {
  // Back to the line's start, the text, then the rest of the line erased.
  if (line.empty()) WriteStandardError({"\r\x1b[K"});
  else WriteStandardError({"\r", line, "\x1b[K"});
}

}  // namespace os
