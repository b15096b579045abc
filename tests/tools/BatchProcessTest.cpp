// Runs the korvale-batch executable as a process on small inputs.

#include "BatchProcess.h"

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
  EXPECT_EQ(help.out.rfind("Usage: korvale-batch [OPTION]... [FILE]\n", 0), 0u) << help.out;
  EXPECT_NE(help.out.find("line"), std::string::npos);
  EXPECT_EQ(help.err, "");

  const BatchResult version = RunBatch({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "korvale-batch 1.0.0.1\n");
  EXPECT_EQ(version.err, "");
}

}  // namespace
