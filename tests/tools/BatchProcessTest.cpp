// Runs the korvale-batch executable as a process on small inputs.

#include "BatchProcess.h"
#include "res/Version.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

const std::string kFixtures = KORVALE_BATCH_FIXTURES;

std::string Fixture(const std::string& name) { return kFixtures + "/" + name; }

struct FixtureCase {
  const char* input;
  const char* expectedOut;
  const char* expectedErr;  // a fixture file, or nullptr for no output
  int status;
  std::vector<std::string> args = {};
};

// One table for each quantity the header leaves out; each has rows without an
// answer, reported with the reason and copied with the computed cell empty.
// clang-format off
const FixtureCase kFixtureCases[] = {
    {"worked-examples.csv", "worked-examples.expected.csv", nullptr, 0},
    {"quoted-crlf.csv", "quoted-crlf.expected.csv", nullptr, 0},
    {"refused-row.csv", "refused-row.expected.csv", "refused-row.expected.err", 1},
    {"solve-diameter.csv", "solve-diameter.expected.csv", "solve-diameter.expected.err", 1},
    {"solve-flow.csv", "solve-flow.expected.csv", "solve-flow.expected.err", 1},
    {"solve-length.csv", "solve-length.expected.csv", "solve-length.expected.err", 1},
    {"solve-roughness.csv", "solve-roughness.expected.csv", "solve-roughness.expected.err", 1},
    {"solve-diameter.csv", "solve-diameter-added.expected.csv", "solve-diameter-added.expected.err", 1,
     {"--add", "v,i,dn"}},
    // 0 / 0 and inf / inf in v and i: the program's "-1.#IND" whatever the processor.
    {"invalid-operations.csv", "invalid-operations.expected.csv", "invalid-operations.expected.err", 1,
     {"--add", "v,i,dn"}},
    // The calculator's formula by name is the default, byte for byte; then each of the codes' formulas.
    {"worked-examples.csv", "worked-examples.expected.csv", nullptr, 0, {"--formula", "korvale"}},
    {"solve-diameter.csv", "solve-diameter-added.expected.csv", "solve-diameter-added.expected.err", 1,
     {"--formula=korvale", "--add", "v,i,dn", "--temperature", "25"}},
    {"formula-hazen-williams.csv", "formula-hazen-williams.expected.csv", "formula-hazen-williams.expected.err", 1,
     {"--formula", "hazen-williams"}},
    {"formula-hazen-williams-solve-C.csv", "formula-hazen-williams-solve-C.expected.csv",
     "formula-hazen-williams-solve-C.expected.err", 1, {"--formula", "hazen-williams"}},
    {"formula-hazen-williams-building-solve-D.csv", "formula-hazen-williams-building-solve-D.expected.csv", nullptr,
     0, {"--formula", "hazen-williams-building", "--add", "v,i,dn"}},
    {"formula-manning-solve-Q.csv", "formula-manning-solve-Q.expected.csv", nullptr, 0, {"--formula", "manning"}},
    {"formula-darcy-weisbach.csv", "formula-darcy-weisbach.expected.csv", "formula-darcy-weisbach.expected.err", 1,
     {"--formula", "darcy-weisbach", "--temperature", "20"}},
    {"formula-darcy-weisbach-solve-D.csv", "formula-darcy-weisbach-solve-D.expected.csv", nullptr, 0,
     {"--formula", "darcy-weisbach", "--add", "v,i,dn", "--temperature", "5"}},
    {"formula-darcy-weisbach-solve-e.csv", "formula-darcy-weisbach-solve-e.expected.csv", nullptr, 0,
     {"--formula", "darcy-weisbach"}},
};
// clang-format on

TEST(KorvaleBatch, FixturesGiveTheExpectedTables) {
  for (const FixtureCase& c : kFixtureCases) {
    for (const char* jobs : {"1", "3"}) {
      SCOPED_TRACE(testing::Message() << c.input << " --jobs " << jobs);
      std::vector<std::string> args = {"--jobs", jobs};
      args.insert(args.end(), c.args.begin(), c.args.end());
      args.push_back(Fixture(c.input));
      const BatchResult result = RunBatch(args);
      EXPECT_EQ(result.status, c.status);
      EXPECT_EQ(result.out, ReadFile(Fixture(c.expectedOut)));
      EXPECT_EQ(result.err, c.expectedErr ? ReadFile(Fixture(c.expectedErr)) : "");
    }
  }
}

TEST(KorvaleBatch, ReadsStandardInputWithoutArgumentOrWithDash) {
  // The second has CRLF line ends, inside quotes too: standard input is read as bytes.
  for (const char* table : {"worked-examples", "quoted-crlf"}) {
    const std::string expected = ReadFile(Fixture(table + std::string(".expected.csv")));
    for (const std::vector<std::string>& args : {std::vector<std::string>{}, std::vector<std::string>{"-"}}) {
      SCOPED_TRACE(table);
      const BatchResult result = RunBatch(args, Fixture(table + std::string(".csv")));
      EXPECT_EQ(result.status, 0);
      EXPECT_EQ(result.out, expected);
      EXPECT_EQ(result.err, "");
    }
  }
}

// Names with spaces, accented and Chinese letters open, and a diagnostic names
// them in UTF-8, as they were given.
TEST(KorvaleBatch, FileNamesInAnyLetters) {
  namespace fs = std::filesystem;
  const std::string table = ReadFile(Fixture("worked-examples.csv"));
  for (const std::string name : {"管网.csv", "pipe table été.csv", "δίκτυο 🚰.csv"}) {
    SCOPED_TRACE(name);
    const std::string path = TempPath(name);
    WriteFile(path, table);
    const BatchResult result = RunBatch({path});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, ReadFile(Fixture("worked-examples.expected.csv")));
    EXPECT_EQ(result.err, "");

    WriteFile(path, "section,note\n");
    const BatchResult refused = RunBatch({path});
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err, "korvale-batch: '" + path +
                               "': the header names none of L, n, D, Q and h; four of them are needed to compute the "
                               "fifth\n");
    fs::remove(fs::path(std::u8string(path.begin(), path.end())));

    const BatchResult missing = RunBatch({path});
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.err, "korvale-batch: cannot open '" + path + "': No such file or directory\n");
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
  EXPECT_EQ(version.out, "korvale-batch " KORVALE_VERSION_STRING "\n");
  EXPECT_EQ(version.err, "");
}

}  // namespace

namespace {

// A table of many chunks with every kind of record, through a pipe: the bytes,
// the diagnostics and the status are those of one job, whatever the number.
TEST(KorvaleBatch, EveryJobCountWritesTheSameThroughAPipe) {
  std::string table = "id,L,n,D,Q,note\n";
  for (int i = 0; i < 60000; ++i) {
    const std::string id = std::to_string(i);
    switch (i % 10) {
      case 3: table += id + ",1000,abc,0.5,200,\"refused, with a comma\"\n"; break;
      case 5: table += id + ",1e3,1.3D-2,.5,2e2,\"two\r\nlines\"\r\n"; break;
      case 7: table += id + ",1,1\n"; break;
      case 8: table += "\n"; break;
      default: table += id + "," + std::to_string(10 + i % 977) + ",0.013,0.3,100,plain\n"; break;
    }
    if (i == 30000) table += "long,1,1,1,1,\"" + std::string(3 << 20, 'x') + "\"\n";
  }
  std::vector<BatchResult> results;
  for (const char* jobs : {"1", "2", "3", "7", "15"}) {
    BatchRun run;
    run.args = {"--jobs", jobs};
    run.stdinPipe = table;
    results.push_back(RunBatch(run));
  }
  EXPECT_EQ(results[0].status, 1);
  EXPECT_EQ(std::count(results[0].err.begin(), results[0].err.end(), '\n'), 6000 + 6000 + 1);
  for (std::size_t i = 1; i < results.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(results[i].status, results[0].status);
    EXPECT_TRUE(results[i].out == results[0].out) << "standard output differs";
    EXPECT_EQ(results[i].err, results[0].err);
  }
}

}  // namespace
