// The tool drawing its progress line on a terminal while it reads a slow pipe.
#include "BatchProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Runs the tool with standard error on a terminal and standard input a pipe that
// delivers the table over about 1.5 s; returns what the terminal received.
std::string RunOnTerminal(const std::vector<std::string>& options) {
  const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) {
    ADD_FAILURE() << "no pseudo-terminal";
    return {};
  }
  const std::string terminal = ::ptsname(master);
  int input[2];
  if (::pipe(input) != 0) return {};
  const std::string outPath = TempPath("progress-out.csv");
  std::vector<char*> argv{const_cast<char*>(BatchToolPath().c_str())};
  for (const std::string& option : options) argv.push_back(const_cast<char*>(option.c_str()));
  argv.push_back(nullptr);

  const pid_t pid = ::fork();
  if (pid == 0) {
    const int err = ::open(terminal.c_str(), O_WRONLY | O_NOCTTY);
    const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(input[0], STDIN_FILENO);
    ::dup2(out, STDOUT_FILENO);
    ::dup2(err, STDERR_FILENO);
    ::close(input[1]);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(input[0]);
  const std::string rows = [] {
    std::string text;
    for (int i = 0; i < 2000; ++i) text += "1000,0.013,0.5,200\n";
    return text;
  }();
  (void)!::write(input[1], "L,n,D,Q\n", 8);
  for (int burst = 0; burst < 6; ++burst) {
    (void)!::write(input[1], rows.data(), rows.size());
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
  }
  ::close(input[1]);
  EXPECT_EQ(WaitForExit(pid, 60), 0);

  std::string shown;
  ::fcntl(master, F_SETFL, O_NONBLOCK);
  char buffer[4096];
  for (ssize_t got; (got = ::read(master, buffer, sizeof buffer)) > 0;)
    shown.append(buffer, static_cast<std::size_t>(got));
  ::close(master);
  EXPECT_EQ(ReadFile(outPath).size(), 10u + 6 * 2000 * 35) << "the table itself is unchanged";
  return shown;
}

TEST(ProgressLine, DrawnOnATerminalAndClearedAtTheEnd) {
  const std::string shown = RunOnTerminal({});
  EXPECT_EQ(shown.rfind("\rkorvale-batch: ", 0), 0u) << shown;
  EXPECT_NE(shown.find(" rows, "), std::string::npos) << shown;
  EXPECT_EQ(shown.find('%'), std::string::npos) << "a pipe has no size: " << shown;
  const std::string cleared = "\r\x1b[K";
  ASSERT_GE(shown.size(), cleared.size());
  EXPECT_EQ(shown.substr(shown.size() - cleared.size()), cleared) << shown;
}

TEST(ProgressLine, QuietShowsNothing) { EXPECT_EQ(RunOnTerminal({"--quiet"}), ""); }

TEST(ProgressLine, EveryJobCountDrawsIt) {
  EXPECT_NE(RunOnTerminal({"--jobs", "4"}).find(" rows, "), std::string::npos);
}

}  // namespace
