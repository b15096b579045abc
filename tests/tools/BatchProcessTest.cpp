// Runs the korvale-batch executable as a process on small inputs.

#include "BatchProcess.h"
#include "res/Version.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const std::string kFixtures = KORVALE_BATCH_FIXTURES;

std::string Fixture(const std::string& name) { return kFixtures + "/" + name; }

struct FixtureCase {
  const char* input;
  const char* expectedOut;
  const char* expectedErr;  // a fixture file, or nullptr for no output
  int status;
};

const FixtureCase kFixtureCases[] = {
    {"worked-examples.csv", "worked-examples.expected.csv", nullptr, 0},
    {"quoted-crlf.csv", "quoted-crlf.expected.csv", nullptr, 0},
    {"refused-row.csv", "refused-row.expected.csv", "refused-row.expected.err", 1},
};

TEST(KorvaleBatch, FixturesGiveTheExpectedTables) {
  for (const FixtureCase& c : kFixtureCases) {
    SCOPED_TRACE(c.input);
    const BatchResult result = RunBatch({Fixture(c.input)});
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.out, ReadFile(Fixture(c.expectedOut)));
    EXPECT_EQ(result.err, c.expectedErr ? ReadFile(Fixture(c.expectedErr)) : "");
  }
}

TEST(KorvaleBatch, ReadsStandardInputWithoutArgumentOrWithDash) {
  const std::string expected = ReadFile(Fixture("worked-examples.expected.csv"));
  for (const std::vector<std::string>& args : {std::vector<std::string>{}, std::vector<std::string>{"-"}}) {
    const BatchResult result = RunBatch(args, Fixture("worked-examples.csv"));
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, expected);
    EXPECT_EQ(result.err, "");
  }
}

TEST(KorvaleBatch, HelpAndVersion) {
  const BatchResult help = RunBatch({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("Usage: korvale-batch [FILE]\n", 0), 0u) << help.out;
  EXPECT_NE(help.out.find("line"), std::string::npos);
  EXPECT_EQ(help.err, "");

  const BatchResult version = RunBatch({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "korvale-batch " KORVALE_VERSION_STRING "\n");
  EXPECT_EQ(version.err, "");
}

struct FailureCase {
  const char* what;
  std::vector<std::string> args;
  std::string stdinPath;
  std::string err;
};

TEST(KorvaleBatch, FailuresExitWithStatus2AndOneLine) {
  const std::string missing = Fixture("no-such-file.csv");
  const FailureCase cases[] = {
      {"unknown option", {"--frobnicate"}, "/dev/null", "korvale-batch: unknown option '--frobnicate' (try --help)\n"},
      {"too many arguments", {"a.csv", "b.csv"}, "/dev/null",
       "korvale-batch: too many arguments: only one input file is read (try --help)\n"},
      {"missing file", {missing}, "/dev/null",
       "korvale-batch: cannot open '" + missing + "': No such file or directory\n"},
      {"directory", {kFixtures}, "/dev/null", "korvale-batch: cannot read '" + kFixtures + "': Is a directory\n"},
      {"empty input", {}, "/dev/null",
       "korvale-batch: standard input is empty: a header row naming L, n, D and Q is needed\n"},
      {"bad header", {"-"}, Fixture("bad-header.csv"),
       "korvale-batch: standard input: the header has no column D (columns L, n, D and Q are needed)\n"},
      {"malformed CSV", {Fixture("malformed.csv")}, "/dev/null",
       "korvale-batch: malformed CSV in '" + Fixture("malformed.csv") +
           "': line 3: quoted cell not closed before the end of the input\n"},
      {"invalid UTF-8", {Fixture("latin1.csv")}, "/dev/null",
       "korvale-batch: malformed CSV in '" + Fixture("latin1.csv") + "': line 3: invalid UTF-8: sequence cut short by byte 0x2C\n"},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.what);
    const BatchResult result = RunBatch(c.args, c.stdinPath);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err, c.err);
  }
}

TEST(KorvaleBatch, RecordsBeforeMalformedCsvAreWritten) {
  const BatchResult result = RunBatch({Fixture("malformed.csv")});
  EXPECT_EQ(result.out, "L,n,D,Q,h\n1000,0.013,0.3,100,11.0806026299232\n");
}

TEST(KorvaleBatch, UnreadableFile) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads any file";
  const std::string path = TempPath("unreadable.csv");
  std::ofstream(path) << "L,n,D,Q\n";
  ASSERT_EQ(chmod(path.c_str(), 0), 0);
  const BatchResult result = RunBatch({path});
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.err, "korvale-batch: cannot open '" + path + "': Permission denied\n");
}

TEST(KorvaleBatch, FullDiskIsAnError) {
  const BatchResult result = RunBatch({Fixture("worked-examples.csv")}, "/dev/null", "/dev/full");
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.err, "korvale-batch: cannot write the output: No space left on device\n");
}

TEST(KorvaleBatch, ClosedPipeIsAnErrorNotASignal) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  close(fds[0]);  // nobody reads: every write fails with EPIPE
  const std::string path = "/proc/self/fd/" + std::to_string(fds[1]);
  // The child opens the pipe's write end through its inherited descriptor.
  const BatchResult result = RunBatch({Fixture("worked-examples.csv")}, "/dev/null", path);
  close(fds[1]);
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.err, "korvale-batch: cannot write the output: Broken pipe\n");
}

}  // namespace
