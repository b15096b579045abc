#pragma once

// Everything korvale-batch asks of the operating system: the command line, the
// input file, the standard streams, the terminal, the cores and the memory.
// Each system has one file that implements it (PosixIo.cpp); the rest of the
// tool is portable C++ and includes no system header.

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace os {

// The lock the threads of a run share and the conditions they wait for under
// it, as std::mutex and std::condition_variable are used. On Windows they are
// the system's slim lock and condition variable: the C++ library's go through
// a semaphore, a kernel object, on every wait (a round trip to the server under
// Wine); a slim lock waits on its own word of memory.
#if defined(_WIN32)
class Lock {
public:
  Lock() = default;
  Lock(const Lock&) = delete;
  Lock& operator=(const Lock&) = delete;
  void lock();
  void unlock();

private:
  friend class Condition;
  void* state_ = nullptr;  // an SRWLOCK, whose initial state is all zero
};

class Condition {
public:
  Condition() = default;
  Condition(const Condition&) = delete;
  Condition& operator=(const Condition&) = delete;
  void wait(std::unique_lock<Lock>& lock);
  template <class Ready>
  void wait(std::unique_lock<Lock>& lock, Ready ready) {
    while (!ready()) wait(lock);
  }
  void notify_one();
  void notify_all();

private:
  void* state_ = nullptr;  // a CONDITION_VARIABLE, all zero at first
};
#else
using Lock = std::mutex;
using Condition = std::condition_variable;
#endif

// A thread of a run, with a small stack: the tool's threads go no deeper than
// a record's computation, and a system's default (8 MiB on Linux, the
// executable's 2 MiB on Windows) would be address space, or under Wine memory,
// held for nothing by each of up to 1024 of them.
class Thread {
public:
  Thread() = default;
  Thread(const Thread&) = delete;
  Thread& operator=(const Thread&) = delete;
  ~Thread();
  // Runs `body(argument)` on a new thread; false when the system cannot start one.
  bool Start(void (*body)(void*), void* argument);
  // Waits for it to end; nothing when it never started.
  void Join();

private:
  void* handle_ = nullptr;  // a pthread_t (boxed) or a thread's HANDLE
};

// First thing in main: a write to a closed pipe or past a file-size limit is to
// fail as a write, not end the process unseen.
void PrepareProcess();

// The command-line arguments after the program's name, in UTF-8.
std::vector<std::string> Arguments(int argc, char** argv);

// The cores this process may run on, at least 1.
unsigned UsableCores();
// The machine's physical memory in bytes, or the address space the process
// may take when that is less (ulimit -v); 0 when neither can be told.
std::uint64_t PhysicalMemory();

// A failure as the system reports it, worded as the C library's strerror words it.
struct Error {
  unsigned long code = 0;
  std::string Text() const;
};

// The table's input: standard input, or a file once opened.
class Input {
public:
  enum class Opened { kYes, kCannotOpen, kCannotRead };

  Input();  // standard input
  ~Input();
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  // Reads the file at `path` (UTF-8) instead; kCannotRead for one that opens
  // but is no file to read, such as a directory.
  Opened Open(const std::string& path, Error& error);
  // Up to `size` bytes into `buffer`; `got` is 0 at the end. False on a read error.
  bool Read(char* buffer, std::size_t size, std::size_t& got, Error& error);
  // Whether standard output writes into this very file, so that the table
  // would read its own output. Where the system cannot tell (Windows), a read
  // of the file once it has grown past its size now fails instead.
  bool IsStandardOutput();
  // The bytes from here to the end when this is a regular file, else 0.
  std::uint64_t BytesLeft() const;

private:
  enum class Sameness { kNo, kYes, kCannotTell };
  Sameness SameFileAsStandardOutput() const;

  std::intptr_t handle_;  // a descriptor or a handle, as the system has it
  bool owned_ = false;
#if defined(_WIN32)
  // Where the system cannot tell whether the output is this file: its growth watched.
  bool watchGrowth_ = false;         // whether reads check the file's growth
  std::uint64_t unreadAtStart_ = 0;  // the bytes there were to read when the check began
  std::uint64_t readSoFar_ = 0;
#endif
};

enum class Written { kAll, kError, kReaderGone };
// Writes all of `bytes` to standard output, as soon as it is called.
Written WriteStandardOutput(std::string_view bytes, Error& error);
// Ends the process at once without a word, as filters end when the reader of
// their output has gone (by SIGPIPE on POSIX).
[[noreturn]] void EndForGoneReader();

// Writes the parts one after another to standard error; nothing is allocated,
// so memory running out can still be reported. Failures go unseen: there is
// nowhere left to report them.
void WriteStandardError(std::initializer_list<std::string_view> parts);

// Whether standard error, standard output is a terminal (a console).
bool StandardErrorIsTerminal();
bool StandardOutputIsTerminal();
// Draws `line` over the progress line at the foot of standard error's
// terminal; an empty line clears it.
void DrawProgressLine(std::string_view line);

}  // namespace os
