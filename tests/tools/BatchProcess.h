#pragma once

// Runs the korvale-batch executable as a process, for the tests: by fork and
// exec on POSIX (BatchProcessPosix.cpp), by CreateProcessW on Windows
// (BatchProcessWindows.cpp), with the same runs and results on both.

#include <optional>
#include <string>
#include <vector>

struct BatchResult {
  int status = -1;  // exit status; -1 when killed by a signal or stopped for taking too long
  int signal = 0;   // the signal that ended it, when one did (POSIX)
  std::string out;
  std::string err;
  long peakKiB = 0;  // the most memory it held, or 0 when not told (Windows: its peak working set)
};

// How to run it: arguments, where its standard streams go, and limits.
struct BatchRun {
  std::vector<std::string> args;
  std::string stdinPath;                 // empty: the null device
  std::optional<std::string> stdinPipe;  // instead, a pipe that a thread writes these bytes into
  std::string stdoutPath;                // empty: a temporary file, read back into `out`
  bool appendToStdout = false;           // opened for appending, as by `>>`, not truncated
  bool stdoutReaderGone = false;         // standard output is a pipe nobody reads
  bool stdoutClosed = false;             // no standard output, as after `>&-` (POSIX only)
  bool endBySignalExpected = false;
  long addressSpaceKiB = 0;  // RLIMIT_AS when not 0, as `ulimit -v` (POSIX only)
  long fileSizeBytes = 0;    // RLIMIT_FSIZE when not 0, as `ulimit -f` (POSIX only)
  bool measurePeak = false;  // tell its peak memory in BatchResult::peakKiB
};

// The executable under test.
const std::string& BatchToolPath();

// Files named in UTF-8, on Windows too.
std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& bytes);

// A temporary file of this process: ctest runs test cases as parallel processes.
std::string TempPath(const std::string& name);

BatchResult RunBatch(const BatchRun& run);
BatchResult RunBatch(const std::vector<std::string>& args, const std::string& stdinPath = "",
                     const std::string& stdoutPath = "");

// Whether the run ended as the tool ends when the reader of its output has
// gone: by SIGPIPE on POSIX, with status 141 on Windows.
bool EndedForGoneReader(const BatchResult& result);

#if defined(_WIN32)
// A UTF-8 text in UTF-16, as Windows' wide functions take it.
std::wstring Wide(const std::string& utf8);
// The command line that starts `program` with `args`, each read back as it is
// by the C runtime and CommandLineToArgvW.
std::wstring CommandLine(const std::string& program, const std::vector<std::string>& args);
#else
#include <sys/types.h>

// The exit status of child `pid`; a failure of the test, and -1, when it did not
// end within `seconds` (then it is killed) or when a signal ended it and
// `signal` is null; otherwise the signal is stored there.
int WaitForExit(pid_t pid, int seconds, int* signal = nullptr);

// Whether a child held to an address-space limit is refused memory beyond it:
// not under qemu-user (the aarch64 tests), which leaves the limit unset.
bool AddressSpaceLimitHolds();
#endif
