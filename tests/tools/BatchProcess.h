#pragma once

// Runs the korvale-batch executable as a process, for the tests.

#include <string>
#include <vector>

#include <sys/types.h>

struct BatchResult {
  int status = -1;  // exit status; -1 when killed by a signal or stopped for taking too long
  std::string out;
  std::string err;
};

std::string ReadFile(const std::string& path);

// A temporary file of this process: ctest runs test cases as parallel processes.
std::string TempPath(const std::string& name);

// Runs the tool with `args`, standard input from `stdinPath` and standard output
// to `stdoutPath` (a temporary file, read back into `out`, when empty).
BatchResult RunBatch(const std::vector<std::string>& args, const std::string& stdinPath = "/dev/null",
                     const std::string& stdoutPath = "");

// The exit status of child `pid`; a failure of the test, and -1, when a signal
// ended it or it did not end within `seconds` (then it is killed).
int WaitForExit(pid_t pid, int seconds);
