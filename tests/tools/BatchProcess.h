#pragma once

// Runs the korvale-batch executable as a process, for the tests.

#include <string>
#include <vector>

struct BatchResult {
  int status = -1;  // exit status, or -1 when killed by a signal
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
