#include "BatchProcess.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const std::string kTool = KORVALE_BATCH_PATH;

// In the child, before exec: nothing here may allocate.
[[noreturn]] void ExecTool(const BatchRun& run, char* const* argv, const char* outPath, const char* errPath,
                           int pipeWrite) {
  const int in = ::open(run.stdinPath.c_str(), O_RDONLY);
  const int out = pipeWrite >= 0 ? pipeWrite : ::open(outPath, O_WRONLY | O_CREAT | (run.appendToStdout ? O_APPEND : O_TRUNC), 0644);
  const int err = ::open(errPath, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (in < 0 || out < 0 || err < 0) ::_exit(126);
  ::dup2(in, STDIN_FILENO);
  ::dup2(out, STDOUT_FILENO);
  ::dup2(err, STDERR_FILENO);
  if (run.addressSpaceKiB > 0) {
    const rlim_t bytes = static_cast<rlim_t>(run.addressSpaceKiB) * 1024;
    const rlimit limit{bytes, bytes};
    ::setrlimit(RLIMIT_AS, &limit);
  }
  if (run.fileSizeBytes > 0) {
    const rlimit limit{static_cast<rlim_t>(run.fileSizeBytes), static_cast<rlim_t>(run.fileSizeBytes)};
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ::signal(SIGPIPE, SIG_DFL);  // as a shell leaves it
  ::execv(kTool.c_str(), argv);
  ::_exit(127);
}

}  // namespace

const std::string& BatchToolPath() { return kTool; }

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

std::string TempPath(const std::string& name) {
  return ::testing::TempDir() + "korvale-batch-" + std::to_string(getpid()) + "-" + name;
}

int WaitForExit(pid_t pid, int seconds, int* signal) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  int wstatus = 0;
  for (;;) {
    const pid_t done = ::waitpid(pid, &wstatus, WNOHANG);
    if (done == pid) break;
    if (done < 0 && errno != EINTR) {
      ADD_FAILURE() << "cannot wait for korvale-batch";
      return -1;
    }
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &wstatus, 0);
      ADD_FAILURE() << "korvale-batch did not end within " << seconds << " s";
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (WIFSIGNALED(wstatus)) {
    if (signal != nullptr) *signal = WTERMSIG(wstatus);
    else ADD_FAILURE() << "korvale-batch was ended by signal " << WTERMSIG(wstatus);
    return -1;
  }
  return WEXITSTATUS(wstatus);
}

BatchResult RunBatch(const BatchRun& run) {
  const std::string outPath = run.stdoutPath.empty() ? TempPath("stdout") : run.stdoutPath;
  const std::string errPath = TempPath("stderr");
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(kTool.c_str()));
  for (const std::string& arg : run.args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);

  int pipeFds[2] = {-1, -1};
  if (run.stdoutReaderGone && ::pipe(pipeFds) != 0) {
    ADD_FAILURE() << "cannot make a pipe";
    return {};
  }
  if (run.stdoutReaderGone) ::close(pipeFds[0]);  // every write then fails with EPIPE

  BatchResult result;
  const pid_t pid = ::fork();
  if (pid == 0) ExecTool(run, argv.data(), outPath.c_str(), errPath.c_str(), pipeFds[1]);
  if (pipeFds[1] >= 0) ::close(pipeFds[1]);
  if (pid < 0) {
    ADD_FAILURE() << "cannot start " << kTool;
    return result;
  }
  result.status = WaitForExit(pid, 120, run.endBySignalExpected ? &result.signal : nullptr);
  if (run.stdoutPath.empty() && !run.stdoutReaderGone) result.out = ReadFile(outPath);
  result.err = ReadFile(errPath);
  return result;
}

BatchResult RunBatch(const std::vector<std::string>& args, const std::string& stdinPath,
                     const std::string& stdoutPath) {
  BatchRun run;
  run.args = args;
  run.stdinPath = stdinPath;
  run.stdoutPath = stdoutPath;
  return RunBatch(run);
}
