// The operating system's part of korvale-batch on Linux and other POSIX systems.

#include "base/OperatingSystem.h"

#include "base/GatheredWrite.h"
#include "base/Translation.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>
#include <new>

#include <fcntl.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace os {

namespace {

int Descriptor(std::intptr_t handle) { return static_cast<int>(handle); }

// The address space the process may take (ulimit -v), or 0 when unlimited.
std::uint64_t AddressSpaceLimit() {
  rlimit limit{};
  if (::getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return 0;
  return static_cast<std::uint64_t>(limit.rlim_cur);
}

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

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr std::size_t kThreadStackBytes = std::size_t{4} << 20;  // the sanitizer's frames are larger
#else
constexpr std::size_t kThreadStackBytes = std::size_t{512} << 10;
#endif

// What a new thread runs, handed to it on the heap and freed there.
struct ThreadBody {
  void (*body)(void*);
  void* argument;
};

void* RunThread(void* given) {
  const ThreadBody what = *static_cast<ThreadBody*>(given);
  delete static_cast<ThreadBody*>(given);
  what.body(what.argument);
  return nullptr;
}

}  // namespace

Thread::~Thread() { Join(); }

bool Thread::Start(void (*body)(void*), void* argument) {
  Join();
  std::unique_ptr<pthread_t> thread(new (std::nothrow) pthread_t);
  std::unique_ptr<ThreadBody> given(new (std::nothrow) ThreadBody{body, argument});
  pthread_attr_t attributes;
  if (thread == nullptr || given == nullptr) return false;
  if (pthread_attr_init(&attributes) != 0) return false;
  pthread_attr_setstacksize(&attributes, kThreadStackBytes);
  const bool started = pthread_create(thread.get(), &attributes, RunThread, given.get()) == 0;
  pthread_attr_destroy(&attributes);
  if (!started) return false;
  given.release();  // the thread's now
  handle_ = thread.release();
  return true;
}

void Thread::Join() {
  if (handle_ == nullptr) return;
  const std::unique_ptr<pthread_t> thread(static_cast<pthread_t*>(handle_));
  handle_ = nullptr;
  pthread_join(*thread, nullptr);
}

void PrepareProcess() {
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
#if defined(__GLIBC__)
  // Under an address-space limit, each thread's own heap (an arena of 64 MiB
  // of address space) would take it long before the memory is used: the
  // threads share as many arenas as a quarter of the limit holds, at least one.
  if (const std::uint64_t limit = AddressSpaceLimit(); limit != 0) {
    const std::uint64_t arenas = limit / 4 / (std::uint64_t{64} << 20);
    ::mallopt(M_ARENA_MAX, arenas > 0 ? static_cast<int>(arenas < 1024 ? arenas : 1024) : 1);
  }
#endif
  // A standard stream closed by the shell (>&-) keeps its number taken, so that
  // the input file does not open on it: a stand-in open the other way fails
  // every read or write with EBADF, as the closed descriptor would.
  for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    const int standIn = ::open("/dev/null", (fd == STDIN_FILENO ? O_WRONLY : O_RDONLY) | O_CLOEXEC);
    if (standIn >= 0 && standIn != fd) {
      ::dup2(standIn, fd);
      ::close(standIn);
    }
  }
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
  const std::uint64_t physical =
      pages <= 0 || pageSize <= 0 ? 0 : static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize);
  const std::uint64_t limit = AddressSpaceLimit();
  return limit != 0 && (physical == 0 || limit < physical) ? limit : physical;
}

// The C library's English words (strerror's would follow LC_MESSAGES through
// glibc's own catalogue), then the tool's catalogue, which Windows shares.
std::string Error::Text() const {
  const char* english = ::strerrordesc_np(static_cast<int>(code));
  if (english == nullptr) return std::strerror(static_cast<int>(code));
  return Translated(english);
}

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

Input::Sameness Input::SameFileAsStandardOutput() const {
  struct stat in {
  }, out{};
  if (::fstat(Descriptor(handle_), &in) != 0 || ::fstat(STDOUT_FILENO, &out) != 0) return Sameness::kNo;
  return S_ISREG(out.st_mode) && in.st_dev == out.st_dev && in.st_ino == out.st_ino ? Sameness::kYes : Sameness::kNo;
}

// A device and an inode always tell.
bool Input::IsStandardOutput() { return SameFileAsStandardOutput() == Sameness::kYes; }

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
  return Written::kError;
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

bool StandardErrorIsTerminal() { return ::isatty(STDERR_FILENO) != 0; }
bool StandardOutputIsTerminal() { return ::isatty(STDOUT_FILENO) != 0; }

void DrawProgressLine(std::string_view line) {
  // Back to the line's start, the text, then the rest of the line erased.
  if (line.empty()) WriteStandardError({"\r\x1b[K"});
  else WriteStandardError({"\r", line, "\x1b[K"});
}

}  // namespace os
