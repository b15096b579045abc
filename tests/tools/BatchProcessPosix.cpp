// The tool run by fork and exec, its limits set by setrlimit in the child.

#include "BatchProcess.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const std::string kTool = KORVALE_BATCH_PATH;
const std::string kPeakProbe = KORVALE_PEAK_PROBE_PATH;

// The texts these tests check are the tool's English ones, whatever the
// language of the session that runs them: the runs inherit this environment.
[[maybe_unused]] const bool kEnglish = [] {
  ::unsetenv("LANGUAGE");
  return ::setenv("LC_ALL", "C.UTF-8", 1) == 0;
}();

// All of `bytes` into `fd`, then closed: a slow reader only slows it down.
void Feed(int fd, const std::string& bytes) {
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) break;  // the tool stopped reading
    done += static_cast<std::size_t>(written);
  }
  ::close(fd);
}

// In the child, before exec: nothing here may allocate.
[[noreturn]] void ExecTool(const BatchRun& run, char* const* argv, const char* outPath, const char* errPath,
                           int stdinRead, int stdoutWrite) {
  const int in =
      stdinRead >= 0 ? stdinRead : ::open(run.stdinPath.empty() ? "/dev/null" : run.stdinPath.c_str(), O_RDONLY);
  const int out = stdoutWrite >= 0
                      ? stdoutWrite
                      : ::open(outPath, O_WRONLY | O_CREAT | (run.appendToStdout ? O_APPEND : O_TRUNC), 0644);
  const int err = ::open(errPath, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (in < 0 || out < 0 || err < 0) ::_exit(126);
  ::dup2(in, STDIN_FILENO);
  ::dup2(out, STDOUT_FILENO);
  ::dup2(err, STDERR_FILENO);
  if (run.stdoutClosed) ::close(STDOUT_FILENO);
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
  if (run.measurePeak) ::execv(kPeakProbe.c_str(), argv);
  ::execv(kTool.c_str(), argv);
  ::_exit(127);
}

}  // namespace

const std::string& BatchToolPath() { return kTool; }

std::string TempPath(const std::string& name) {
  return ::testing::TempDir() + "korvale-batch-" + std::to_string(getpid()) + "-" + name;
}

bool EndedForGoneReader(const BatchResult& result) { return result.signal == SIGPIPE; }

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
  const std::string peakPath = TempPath("peak");
  std::vector<char*> argv;
  if (run.measurePeak) {
    // The probe, the file it tells the peak in, then the tool's own command line.
    argv.push_back(const_cast<char*>(kPeakProbe.c_str()));
    argv.push_back(const_cast<char*>(peakPath.c_str()));
  }
  argv.push_back(const_cast<char*>(kTool.c_str()));
  for (const std::string& arg : run.args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);

  int outPipe[2] = {-1, -1};
  if (run.stdoutReaderGone && ::pipe(outPipe) != 0) {
    ADD_FAILURE() << "cannot make a pipe";
    return {};
  }
  if (run.stdoutReaderGone) ::close(outPipe[0]);  // every write then fails with EPIPE
  int inPipe[2] = {-1, -1};
  if (run.stdinPipe && ::pipe(inPipe) != 0) {
    ADD_FAILURE() << "cannot make a pipe";
    return {};
  }

  BatchResult result;
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (inPipe[1] >= 0) ::close(inPipe[1]);
    ExecTool(run, argv.data(), outPath.c_str(), errPath.c_str(), inPipe[0], outPipe[1]);
  }
  if (outPipe[1] >= 0) ::close(outPipe[1]);
  if (inPipe[0] >= 0) ::close(inPipe[0]);
  if (pid < 0) {
    if (inPipe[1] >= 0) ::close(inPipe[1]);
    ADD_FAILURE() << "cannot start " << kTool;
    return result;
  }
  std::thread feeder;
  if (run.stdinPipe) {
    // A write to a pipe whose reader has ended must fail, not end the test.
    ::signal(SIGPIPE, SIG_IGN);
    feeder = std::thread(Feed, inPipe[1], std::cref(*run.stdinPipe));
  }
  result.status = WaitForExit(pid, 120, run.endBySignalExpected ? &result.signal : nullptr);
  if (feeder.joinable()) feeder.join();
  if (run.stdoutPath.empty() && !run.stdoutReaderGone && !run.stdoutClosed) result.out = ReadFile(outPath);
  result.err = ReadFile(errPath);
  if (run.measurePeak) result.peakKiB = std::atol(ReadFile(peakPath).c_str());
  return result;
}

bool AddressSpaceLimitHolds() {
  static const bool holds = [] {
    const pid_t pid = ::fork();
    if (pid < 0) return true;
    if (pid == 0) {
      const rlim_t limit = rlim_t{64} << 20;
      const rlimit small{limit, limit};
      ::setrlimit(RLIMIT_AS, &small);
      // Mapped directly, past any allocator a sanitizer puts in between.
      void* const block = ::mmap(nullptr, std::size_t{256} << 20, PROT_READ | PROT_WRITE,
                                 MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
      ::_exit(block == MAP_FAILED ? 1 : 0);
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    return !(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }();
  return holds;
}
