#pragma once

// Runs the korvale-batch executable as a process, for the tests.

#include <string>
#include <vector>

#include <sys/types.h>

struct BatchResult {
  int status = -1;  // exit status; -1 when killed by a signal or stopped for taking too long
  int signal = 0;   // the signal that ended it, when one did
  std::string out;
  std::string err;
};

// How to run it: arguments, where its standard streams go, and limits.
struct BatchRun {
  std::vector<std::string> args;
  std::string stdinPath = "/dev/null";
  std::string stdoutPath;          // empty: a temporary file, read back into `out`
  bool appendToStdout = false;     // opened for appending, as by `>>`, not truncated
  bool stdoutReaderGone = false;   // standard output is a pipe nobody reads
  bool endBySignalExpected = false;
  long addressSpaceKiB = 0;        // RLIMIT_AS when not 0, as `ulimit -v`
  long fileSizeBytes = 0;          // RLIMIT_FSIZE when not 0, as `ulimit -f`
};

// The executable under test.
const std::string& BatchToolPath();

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& bytes);

// A temporary file of this process: ctest runs test cases as parallel processes.
std::string TempPath(const std::string& name);

BatchResult RunBatch(const BatchRun& run);
BatchResult RunBatch(const std::vector<std::string>& args, const std::string& stdinPath = "/dev/null",
                     const std::string& stdoutPath = "");

// The exit status of child `pid`; a failure of the test, and -1, when it did not
// end within `seconds` (then it is killed) or when a signal ended it and
// `signal` is null; otherwise the signal is stored there.
int WaitForExit(pid_t pid, int seconds, int* signal = nullptr);
