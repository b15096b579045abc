// korvale-batch as a process on inputs that are broken in one way each: the
// exit status, a one-line message naming the fault, and no record lost.
#include "BatchProcess.h"
#include "Utf8Validator.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class BadInput : public testing::Test {
protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("korvale-bad-input-" + std::to_string(::getpid()) + "-" +
                                        testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ignored;
    fs::permissions(dir_ / "input.csv", fs::perms::owner_all, ignored);
    fs::remove_all(dir_, ignored);
  }

  fs::path Write(const std::string& bytes, const std::string& name = "input.csv") {
    const fs::path path = dir_ / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  fs::path dir_;
};

constexpr const char* kHeader = "L,n,D,Q\n";
constexpr const char* kGoodRow = "1000,0.013,0.5,200\n";
constexpr const char* kGoodH = "2.9073952879879";

struct Case {
  const char* name;
  std::string input;
  int status;
  std::string message;                  // a part of standard error
  std::vector<std::string> outputHas;  // parts of standard output: the records kept
};

std::vector<Case> Cases() {
  const std::string header = kHeader, good = kGoodRow;
  return {
      {"InvalidUtf8", header + good + "1,1,1,\xFF\n", 2, "line 3: invalid UTF-8 byte 0xFF", {kGoodH}},
      {"CutUtf8", header + good + "1,1,1,\xE4\xB8\n", 2, "line 3: invalid UTF-8: sequence cut short", {kGoodH}},
      {"NulInCell", header + std::string("1\0,1,1,1\n", 9) + good, 1, "line 2: not a number: column L",
       {std::string("1\0,1,1,1,\n", 10), kGoodH}},
      {"UnterminatedQuote", header + good + "1,1,1,\"1\n2\n", 2,
       "line 3: quoted cell not closed before the end of the input", {kGoodH}},
      {"QuoteInsideCell", header + "1,1\"1,1,1\n", 2, "line 2: quote inside an unquoted cell", {}},
      {"HeaderWithoutD", "L,n,Q\n1,1,1\n", 2, "the header has no column D", {}},
      {"DuplicateColumn", "L,n,D,Q,n\n1,1,1,1,1\n", 2, "the header names column n twice", {}},
      {"HeaderWithH", "L,n,D,Q,h\n1,1,1,1,1\n", 2, "the header already has a column h", {}},
      {"TooFewCells", header + "1,1,1\n" + good, 1, "line 2: the record has 3 cells, the header 4",
       {"\n1,1,1\n", kGoodH}},
      {"TooManyCells", header + "1,1,1,1,9\n" + good, 1, "line 2: the record has 5 cells, the header 4",
       {"\n1,1,1,1,9\n", kGoodH}},
      {"NotANumber", header + "1000,abc,0.5,1e\n" + good, 1, "line 2: not a number: column n \"abc\", column Q \"1e\"",
       {"\n1000,abc,0.5,1e,\n", kGoodH}},
      {"EmptyFile", "", 2, "is empty", {}},
      {"LoneCarriageReturn", header + "1,1,1,1\r2,2,2,2\n", 2, "line 2: carriage return not followed by a line feed",
       {}},
  };
}

TEST_F(BadInput, EachFaultGetsItsStatusAndMessageAndKeepsTheRecords) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    const BatchResult result = RunBatch({Write(c.input).string()});
    EXPECT_EQ(result.status, c.status);
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    EXPECT_EQ(result.err.find("korvale-batch: "), 0u) << result.err;
    for (const std::string& part : c.outputHas) EXPECT_NE(result.out.find(part), std::string::npos) << part;
  }
}

bool IsUtf8(const std::string& text) {
  Utf8Validator utf8;
  for (char c : text)
    if (!utf8.Accept(static_cast<std::uint8_t>(c))) return false;
  return utf8.AtBoundary();
}

TEST_F(BadInput, LongCellIsShortenedOnACharacterBoundary) {
  // The diagnostic shows the first bytes of a refused cell; here the cut falls
  // inside the three bytes of a Chinese character.
  const BatchResult result =
      RunBatch({Write(std::string(kHeader) + std::string(39, 'a') + "\xE4\xB8\x80,1,1,1\n").string()});
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.err.find("line 2: not a number: column L"), std::string::npos) << result.err;
  EXPECT_TRUE(IsUtf8(result.err)) << result.err;
}

TEST_F(BadInput, TenMegabyteLineIsRefusedWithoutGrowing) {
  const BatchResult result = RunBatch({Write(kHeader + std::string(10 << 20, '1') + "\n" + kGoodRow).string()});
  EXPECT_EQ(result.status, 2);
  EXPECT_NE(result.err.find("line 2: record longer than"), std::string::npos) << result.err;
}

TEST_F(BadInput, DirectoryIsRefused) {
  const BatchResult result = RunBatch({dir_.string()});
  EXPECT_EQ(result.status, 2);
  EXPECT_NE(result.err.find("Is a directory"), std::string::npos) << result.err;
}

TEST_F(BadInput, MissingFileIsRefused) {
  const BatchResult result = RunBatch({(dir_ / "none.csv").string()});
  EXPECT_EQ(result.status, 2);
  EXPECT_NE(result.err.find("cannot open"), std::string::npos) << result.err;
}

TEST_F(BadInput, UnreadableFileIsRefused) {
  // Permissions do not stop root, which is how CI runs; the read error below
  // covers that case.
  if (::geteuid() == 0) GTEST_SKIP() << "root reads a file whatever its mode";
  const fs::path path = Write(std::string(kHeader) + kGoodRow);
  fs::permissions(path, fs::perms::none);
  const BatchResult result = RunBatch({path.string()});
  EXPECT_EQ(result.status, 2);
  EXPECT_NE(result.err.find("cannot open"), std::string::npos) << result.err;
  EXPECT_NE(result.err.find("Permission denied"), std::string::npos) << result.err;
}

TEST_F(BadInput, ReadErrorIsReported) {
  // The tool's own memory at address 0 opens for anyone but fails to read.
  const BatchResult result = RunBatch({"/proc/self/mem"});
  EXPECT_EQ(result.status, 2);
  EXPECT_NE(result.err.find("cannot read '/proc/self/mem'"), std::string::npos) << result.err;
}

TEST_F(BadInput, OutputClosedEarlyEndsCleanly) {
  std::string big = kHeader;
  for (int i = 0; i < 200000; ++i) big += kGoodRow;
  const fs::path input = Write(big);
  const fs::path errPath = dir_ / "stderr";

  int pipeFds[2];
  ASSERT_EQ(::pipe(pipeFds), 0);
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(pipeFds[1], STDOUT_FILENO);
    ::dup2(err, STDERR_FILENO);
    ::close(pipeFds[0]);
    ::execl(KORVALE_BATCH, KORVALE_BATCH, input.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(pipeFds[1]);
  // Like `head -1`: one line, then the reader goes away.
  std::string first;
  char c = 0;
  while (::read(pipeFds[0], &c, 1) == 1 && c != '\n') first += c;
  ::close(pipeFds[0]);
  EXPECT_EQ(first, "L,n,D,Q,h");

  EXPECT_EQ(WaitForExit(pid, 60), 2);
  const std::string err = ReadFile(errPath);
  EXPECT_NE(err.find("korvale-batch: cannot write the output: Broken pipe"), std::string::npos) << err;
  EXPECT_EQ(err.find('\n'), err.size() - 1) << "one line expected: " << err;
}

}  // namespace
