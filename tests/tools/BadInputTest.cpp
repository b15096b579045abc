// korvale-batch as a process on inputs and surroundings that are wrong in one
// way each: the exact exit status, diagnostics and output, the same for every
// number of jobs.
#include "BatchProcess.h"
#include "base/Utf8.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#if defined(_WIN32)
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;

constexpr const char* kHeader = "L,n,D,Q\n";
constexpr const char* kHeaderOut = "L,n,D,Q,h\n";
constexpr const char* kGood = "1000,0.013,0.5,200\n";
constexpr const char* kGoodOut = "1000,0.013,0.5,200,2.9073952879879\n";

// A file that opens and cannot be read, and a device that is always full.
// Under Wine, drive Z: shows the Linux ones; Windows itself has neither, and
// their rows are skipped there.
#if defined(_WIN32)
constexpr const char* kUnreadable = "Z:\\proc\\self\\mem";
constexpr const char* kFullDevice = "Z:\\dev\\full";
#else
constexpr const char* kUnreadable = "/proc/self/mem";  // opens for anyone, fails to read at address 0
constexpr const char* kFullDevice = "/dev/full";
#endif

// In args, err and out, "{in}" stands for the input file's path.
struct BadInputCase {
  std::string name = {};
  std::string input = {};  // written to the input file
  std::vector<std::string> args = {"{in}"};
  int status = 2;  // -1 when it is to end as for a gone reader
  std::string err = {};
  std::string out = {};
  bool viaStdin = false;        // the input file is standard input, no argument names it
  bool ontoInput = false;       // standard output appends to the input file
  bool readerGone = false;      // standard output is a pipe nobody reads
  bool stdoutClosed = false;    // no standard output at all, as after `>&-`
  std::string stdoutPath = {};  // a device instead of a file
  long addressSpaceKiB = 0;
  long fileSizeBytes = 0;
  std::string needs = {};  // a file without which the row cannot run
};

void PrintTo(const BadInputCase& c, std::ostream* os) { *os << c.name; }

// The bytes of a literal with NULs in it, all of them but the terminating one.
template <std::size_t N>
std::string Bytes(const char (&literal)[N]) {
  return std::string(literal, N - 1);
}

std::string Repeat(const std::string& text, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += text;
  return all;
}

std::vector<BadInputCase> Cases() {
  const std::string header = kHeader, headerOut = kHeaderOut, good = kGood, goodOut = kGoodOut;
  std::vector<BadInputCase> cases;
  auto add = [&](BadInputCase c) { cases.push_back(std::move(c)); };

  // clang-format off
  // Usage and files.
  add({.name = "UnknownOption", .args = {"--frobnicate"},
       .err = "korvale-batch: unknown option '--frobnicate' (try --help)\n"});
  add({.name = "TooManyArguments", .args = {"a.csv", "b.csv"},
       .err = "korvale-batch: too many arguments: only one input file is read (try --help)\n"});
  add({.name = "JobsNotANumber", .args = {"--jobs", "x", "{in}"},
       .err = "korvale-batch: --jobs takes a whole number from 1 to 1024, not 'x'\n"});
  add({.name = "JobsZero", .args = {"--jobs=0", "{in}"},
       .err = "korvale-batch: --jobs takes a whole number from 1 to 1024, not '0'\n"});
  // --add takes the names v, i, dn, dj, hdn, vdn and pipe, each once, in one list or several.
  const std::string takes = "; it takes v, i, dn, dj, hdn, vdn and pipe, separated by commas (try --help)\n";
  add({.name = "AddWithoutList", .args = {"--add"},
       .err = "korvale-batch: --add needs a list of the columns v, i, dn, dj, hdn, vdn and pipe (try --help)\n"});
  add({.name = "AddEmptyList", .args = {"--add=", "{in}"}, .err = "korvale-batch: --add has an empty list" + takes});
  add({.name = "AddEmptyName", .args = {"--add", "v,,i", "{in}"},
       .err = "korvale-batch: --add has an empty name in its list" + takes});
  add({.name = "AddTrailingComma", .args = {"--add", "dn,", "{in}"},
       .err = "korvale-batch: --add has an empty name in its list" + takes});
  add({.name = "AddUnknownName", .args = {"--add", "v,D", "{in}"},
       .err = "korvale-batch: --add does not know the column 'D'" + takes});
  add({.name = "AddNamesAreCaseSensitive", .args = {"--add=V", "{in}"},
       .err = "korvale-batch: --add does not know the column 'V'" + takes});
  add({.name = "AddListWithSpaces", .args = {"--add", "v, i", "{in}"},
       .err = "korvale-batch: --add does not know the column ' i'" + takes});
  add({.name = "AddNameOnTwoLines", .args = {"--add", "v\ni", "{in}"},
       .err = "korvale-batch: --add does not know the column 'v\\ni'" + takes});
  add({.name = "AddRepeated", .args = {"--add", "v,i,v", "{in}"},
       .err = "korvale-batch: --add names v twice (try --help)\n"});
  add({.name = "AddRepeatedAcrossOptions", .args = {"--add", "dn", "--add=i,dn", "{in}"},
       .err = "korvale-batch: --add names dn twice (try --help)\n"});
  // --formula takes the five names exactly; --temperature a number of the viscosity table's range.
  const std::string formulas = "korvale, hazen-williams, hazen-williams-building, manning or darcy-weisbach";
  add({.name = "FormulaUnknown", .args = {"--formula", "hazen", "{in}"},
       .err = "korvale-batch: --formula takes " + formulas + ", not 'hazen' (try --help)\n"});
  add({.name = "FormulaNamesAreCaseSensitive", .args = {"--formula=Manning", "{in}"},
       .err = "korvale-batch: --formula takes " + formulas + ", not 'Manning' (try --help)\n"});
  add({.name = "FormulaWithoutName", .args = {"--formula"},
       .err = "korvale-batch: --formula takes " + formulas + " (try --help)\n"});
  add({.name = "TemperatureAboveTable", .args = {"--temperature", "40", "{in}"},
       .err = "korvale-batch: --temperature takes the water's temperature in degrees Celsius, 0 to 39, not '40' "
              "(try --help)\n"});
  add({.name = "TemperatureNotANumber", .args = {"--temperature=warm", "{in}"},
       .err = "korvale-batch: --temperature takes the water's temperature in degrees Celsius, 0 to 39, not 'warm' "
              "(try --help)\n"});
  // The coefficient's column is the formula's: n is no Hazen-Williams C.
  add({.name = "FormulaWantsItsCoefficientColumn", .input = header + good,
       .args = {"--formula", "hazen-williams", "{in}"},
       .err = "korvale-batch: '{in}': the header names only L, D and Q; four of L, C, D, Q and h are needed to "
              "compute the fifth (add one of C or h)\n"});
  add({.name = "MissingFile", .args = {"{in}.missing"},
       .err = "korvale-batch: cannot open '{in}.missing': No such file or directory\n"});
  add({.name = "Directory", .args = {"/"}, .err = "korvale-batch: cannot read '/': Is a directory\n"});
  add({.name = "ReadError", .args = {kUnreadable},
       .err = std::string("korvale-batch: cannot read '") + kUnreadable + "': Input/output error\n",
       .needs = kUnreadable});
  add({.name = "OutputOntoInputFile", .input = header + good,
       .err = "korvale-batch: '{in}': input file is output file\n", .ontoInput = true});
#if !defined(_WIN32)
  // The input must not open on the closed descriptor 1: the write fails as a
  // write. (Windows hands out no handle of a closed stream again; a child
  // started without one gets a stand-in under Wine.)
  add({.name = "StandardOutputClosed", .input = header + good,
       .err = "korvale-batch: cannot write the output: Bad file descriptor\n", .stdoutClosed = true});
  add({.name = "StandardOutputClosedForVersion", .args = {"--version"},
       .err = "korvale-batch: cannot write the output: Bad file descriptor\n", .stdoutClosed = true});
#endif
  add({.name = "OutputOntoInputOnStandardInput", .input = header + good,
       .err = "korvale-batch: standard input: input file is output file\n", .viaStdin = true, .ontoInput = true});

  // Headers.
  add({.name = "EmptyInput",
       .err = "korvale-batch: '{in}' is empty: a header row naming four of L, n, D, Q and h is needed\n"});
  add({.name = "EmptyStandardInput",
       .err = "korvale-batch: standard input is empty: a header row naming four of L, n, D, Q and h is needed\n",
       .viaStdin = true});
  add({.name = "HeaderWithThreeQuantities", .input = "L,n,Q\n1,1,1\n",
       .err = "korvale-batch: standard input: the header names only L, n and Q; four of L, n, D, Q and h are needed "
              "to compute the fifth (add one of D or h)\n",
       .viaStdin = true});
  add({.name = "HeaderWithNoQuantity", .input = "section,note\na,b\n",
       .err = "korvale-batch: '{in}': the header names none of L, n, D, Q and h; four of them are needed to compute "
              "the fifth\n"});
  add({.name = "HeaderWithSpacesAfterTheCommas", .input = "L, n, D, Q\n1, 1, 1, 1\n",
       .err = "korvale-batch: '{in}': the header names only L; four of L, n, D, Q and h are needed to compute the "
              "fifth (add three of n, D, Q or h); \" n\", \" D\" and \" Q\" are not names: a name has no spaces "
              "around it\n"});
  add({.name = "HeaderAfterABlankLine", .input = "\r\nL,n,D,Q\n1,1,1,1\n",
       .err = "korvale-batch: '{in}': the first line is empty: the header, naming four of L, n, D, Q and h, must be "
              "the first line\n"});
  // The mistakes a header shows when it was saved the wrong way: named, with the way out.
  const std::string utf16 = "korvale-batch: '{in}' is UTF-16, not UTF-8 (PowerShell 5.1's > writes UTF-16): convert "
                            "it, with iconv -f UTF-16 -t UTF-8, or in PowerShell with Get-Content FILE | Set-Content "
                            "-Encoding UTF8 NEWFILE\n";
  add({.name = "Utf16LittleEndian", .input = Bytes("\xFF\xFEL\0,\0n\0,\0D\0,\0Q\0\n\0"), .err = utf16});
  add({.name = "Utf16BigEndian", .input = Bytes("\xFE\xFF\0L\0,\0n\0,\0D\0,\0Q\0\n"), .err = utf16});
  add({.name = "HeaderSeparatedBySemicolons", .input = "L;n;D;Q\n1;1;1;1\n",
       .err = "korvale-batch: '{in}': the header names none of L, n, D, Q and h; four of them are needed to compute "
              "the fifth; the header is one cell, \"L;n;D;Q\": cells are separated by commas, not semicolons\n"});
  add({.name = "HeaderSeparatedByTabs", .input = "L\tn\tD\tQ\n1\t1\t1\t1\n",
       .err = "korvale-batch: '{in}': the header names none of L, n, D, Q and h; four of them are needed to compute "
              "the fifth; the header is one cell, \"L\\tn\\tD\\tQ\": cells are separated by commas, not tabs\n"});
  add({.name = "HeaderWithTwoByteOrderMarks", .input = "\xEF\xBB\xBF\xEF\xBB\xBFL,n,D,Q\n1,1,1,1\n",
       .err = "korvale-batch: '{in}': the header names only n, D and Q; four of L, n, D, Q and h are needed to compute "
              "the fifth (add one of L or h); \"\\uFEFFL\" is not a name: a name has no byte order mark (U+FEFF) "
              "before it: the file starts with one too many\n"});
  add({.name = "HeaderCellWithNul", .input = Bytes("L,n\0,D,Q\n1,1,1,1\n"),
       .err = "korvale-batch: '{in}': the header names only L, D and Q; four of L, n, D, Q and h are needed to "
              "compute the fifth (add one of n or h); \"n?\" is not a name: a name has no NUL bytes in it (UTF-16 "
              "has one in every ASCII letter; save the file as UTF-8)\n"});
  add({.name = "DuplicateColumn", .input = "L,n,D,Q,n\n1,1,1,1,1\n",
       .err = "korvale-batch: '{in}': the header names column n twice\n"});
  add({.name = "HeaderWithAllFive", .input = "L,n,D,Q,h\n1,1,1,1,1\n",
       .err = "korvale-batch: '{in}': the header names all five of L, n, D, Q and h; name four to compute the fifth "
              "(remove or rename one)\n"});
  add({.name = "HeaderHasAnAddedColumn", .input = "L,n,Q,h,v\n1,1,1,1,1\n", .args = {"--add", "i,v", "{in}"},
       .err = "korvale-batch: '{in}': the header already has a column v; remove or rename it, or leave v out of "
              "--add\n"});

  // Malformed CSV: what came before is written, then one line naming the fault.
  add({.name = "InvalidUtf8", .input = header + good + "1,1,1,\xFF\n",
       .err = "korvale-batch: malformed CSV in '{in}': line 3: invalid UTF-8 byte 0xFF\n",
       .out = headerOut + goodOut});
  add({.name = "Latin1", .input = header + "1000,0.01\xE9,0.3,100\n",
       .err = "korvale-batch: malformed CSV in '{in}': line 2: invalid UTF-8: sequence cut short by byte 0x2C\n",
       .out = headerOut});
  add({.name = "QuoteInsideCell", .input = header + good + "1,1\"1,1,1\n",
       .err = "korvale-batch: malformed CSV in '{in}': line 3: quote inside an unquoted cell\n",
       .out = headerOut + goodOut});
  add({.name = "LoneCarriageReturn", .input = header + "1,1,1,1\r2,2,2,2\n",
       .err = "korvale-batch: malformed CSV in '{in}': line 2: carriage return not followed by a line feed "
              "outside quotes\n",
       .out = headerOut});
  // An open quote takes the rest of the input: it is copied through and the
  // quote is named where it opens, not where a size bound would stop it.
  add({.name = "UnclosedQuoteAtTheEnd", .input = header + good + "1,1,1,\"1\n2\n",
       .err = "korvale-batch: malformed CSV in '{in}': line 3: quoted cell not closed before the end of the input\n",
       .out = headerOut + goodOut + "1,1,1,\"1\n2\n"});
  const std::string swallowed = "2,1,1,1,\"oops\n" + Repeat("3,1,1,1,x\n", 200000);
  add({.name = "UnclosedQuoteOverLongRest", .input = "L,n,D,Q,c\n" + swallowed,
       .err = "korvale-batch: malformed CSV in '{in}': line 2: quoted cell not closed before the end of the input\n",
       .out = "L,n,D,Q,c,h\n" + swallowed});

  // Refused records: copied, reported, the rest computed; status 1.
  add({.name = "NulInCell", .input = header + std::string("1\0,1,1,1\n", 9) + good, .status = 1,
       .err = "korvale-batch: line 2: not a number: column L \"1?\"\n",
       .out = headerOut + std::string("1\0,1,1,1,\n", 10) + goodOut});
  add({.name = "TooFewCells", .input = header + "1,1,1\n" + good, .status = 1,
       .err = "korvale-batch: line 2: the record has 3 cells, the header 4; copied unchanged\n",
       .out = headerOut + "1,1,1\n" + goodOut});
  add({.name = "TooManyCells", .input = header + "1,1,1,1,9\n" + good, .status = 1,
       .err = "korvale-batch: line 2: the record has 5 cells, the header 4; copied unchanged\n",
       .out = headerOut + "1,1,1,1,9\n" + goodOut});
  add({.name = "NotANumber", .input = header + "1000,abc,0.5,1e\n" + good, .status = 1,
       .err = "korvale-batch: line 2: not a number: column n \"abc\", column Q \"1e\"\n",
       .out = headerOut + "1000,abc,0.5,1e,\n" + goodOut});
  // The diagnostic shows 40 bytes of a cell; here the cut falls inside a Chinese character.
  const std::string longCell = std::string(39, 'a') + "\xE4\xB8\x80";
  add({.name = "LongCellShownOnACharacterBoundary", .input = header + longCell + ",1,1,1\n", .status = 1,
       .err = "korvale-batch: line 2: not a number: column L \"" + std::string(39, 'a') + "...\"\n",
       .out = headerOut + longCell + ",1,1,1,\n"});
  // A record of one empty quoted cell must not read back as a blank line.
  add({.name = "EmptyQuotedRecord", .input = header + "\"\"\n\n" + good, .status = 1,
       .err = "korvale-batch: line 2: the record has 1 cells, the header 4; copied unchanged\n",
       .out = headerOut + "\"\"\n\n" + goodOut});

  // Long records pass through unchanged, as they are read, and the table goes on.
  const std::string tenMegabytes(10 << 20, '1');
  add({.name = "TenMegabyteCell", .input = header + tenMegabytes + "\n" + good, .status = 1,
       .err = "korvale-batch: line 2: record longer than 1048576 bytes; copied unchanged\n",
       .out = headerOut + tenMegabytes + "\n" + goodOut});
  const std::string quotedLong = "\"" + Repeat("two\r\nlines, \"\"quoted\"\" ", 100000) + "\"";
  add({.name = "LongQuotedRecordEndingInCrlf", .input = header + good + quotedLong + ",1,1,1\r\n" + good,
       .status = 1,
       .err = "korvale-batch: line 3: record longer than 1048576 bytes; copied without a computed value\n",
       .out = headerOut + goodOut + quotedLong + ",1,1,1,\n" + goodOut});
  const std::string twoMegabytes(2 << 20, '1');
  add({.name = "LongRecordWithAddedColumns", .input = header + twoMegabytes + ",1,1,1\n" + good,
       .args = {"--add", "v,dn", "{in}"}, .status = 1,
       .err = "korvale-batch: line 2: record longer than 1048576 bytes; copied without a computed value\n",
       .out = "L,n,D,Q,h,v,dn\n" + twoMegabytes + ",1,1,1,,,\n" +
              "1000,0.013,0.5,200,2.9073952879879,1.01859163578813,500\n"});

  // Failures of the surroundings.
  const std::string many = header + Repeat(good, 20000);
  const std::string manyOut = headerOut + Repeat(goodOut, 20000);
  add({.name = "ReaderOfTheOutputGone", .input = many, .status = -1, .readerGone = true});
  add({.name = "FullDisk", .input = many, .err = "korvale-batch: cannot write the output: No space left on device\n",
       .stdoutPath = kFullDevice, .needs = kFullDevice});
#if !defined(_WIN32)
  // Windows has no limit on the size of the files a process writes, nor on its
  // address space; a Job object's memory limit would be the nearest, and Wine
  // does not enforce it.
  add({.name = "FileSizeLimit", .input = many, .err = "korvale-batch: cannot write the output: File too large\n",
       .out = manyOut.substr(0, 100 * 1024), .fileSizeBytes = 100 * 1024});
#endif
#if !defined(__SANITIZE_ADDRESS__) && !defined(_WIN32)
  // A sanitizer's shadow memory does not fit in a small address space.
  add({.name = "OutOfMemory", .input = header + "1,1,1,1\n" + std::string(1000000, 'x') + ",1,1,1\n" + good,
       .err = "korvale-batch: out of memory at line 3\n", .out = headerOut + "1,1,1,1,1.067e-005\n",
       .addressSpaceKiB = 9000});
  // A record's cells take no more memory than its bytes: three records of half
  // a million empty cells fit where their cells' ends would not.
  const std::string emptyCells = std::string(524287, ',') + "\n";
  const std::string cellsDiffer = "cells, the header 4; copied unchanged\n";
  add({.name = "HalfAMillionEmptyCellsInLittleMemory", .input = header + Repeat(emptyCells, 3) + good, .status = 1,
       .err = "korvale-batch: line 2: the record has 524288 " + cellsDiffer +
              "korvale-batch: line 3: the record has 524288 " + cellsDiffer +
              "korvale-batch: line 4: the record has 524288 " + cellsDiffer,
       .out = headerOut + Repeat(emptyCells, 3) + goodOut, .addressSpaceKiB = 12000});
#endif
  return cases;
  // clang-format on
}

std::string Replace(std::string text, const std::string& path) {
  for (std::size_t at; (at = text.find("{in}")) != std::string::npos;) text.replace(at, 4, path);
  return text;
}

class BadInput : public testing::TestWithParam<BadInputCase> {};

TEST_P(BadInput, GivesItsStatusMessageAndOutputWhateverTheJobs) {
  const BadInputCase& c = GetParam();
  // Opened rather than looked up: Windows does not find a device by its attributes.
  if (!c.needs.empty() && !std::ifstream(c.needs).is_open()) GTEST_SKIP() << "no " << c.needs << " on this system";
#if !defined(_WIN32)
  if (c.addressSpaceKiB > 0 && !AddressSpaceLimitHolds())
    GTEST_SKIP() << "this system does not hold a process to an address-space limit (as qemu-user does not)";
#endif
  const std::string path = TempPath(c.name + ".csv");
  for (const char* jobs : {"1", "2", "3", "8"}) {
    SCOPED_TRACE(std::string("--jobs ") + jobs);
    WriteFile(path, c.input);
    BatchRun run;
    run.args = {"--jobs", jobs};
    for (const std::string& arg : c.args)
      if (!c.viaStdin || arg != "{in}") run.args.push_back(Replace(arg, path));
    if (c.viaStdin) run.stdinPath = path;
    run.stdoutPath = c.ontoInput ? path : c.stdoutPath;
    run.stdoutReaderGone = c.readerGone;
    run.stdoutClosed = c.stdoutClosed;
    run.endBySignalExpected = c.status < 0;
    run.addressSpaceKiB = c.addressSpaceKiB;
    run.fileSizeBytes = c.fileSizeBytes;
    if (c.ontoInput) {
      // Appended to, as by `>>`: the tool must not read its own output.
      run.appendToStdout = true;
      const BatchResult result = RunBatch(run);
      EXPECT_EQ(result.status, c.status);
      EXPECT_EQ(result.err, Replace(c.err, path));
      EXPECT_EQ(ReadFile(path), c.input) << "the input file was changed";
      continue;
    }
    const BatchResult result = RunBatch(run);
    if (c.status < 0) {
      EXPECT_TRUE(EndedForGoneReader(result)) << "status " << result.status << ", signal " << result.signal;
    } else {
      EXPECT_EQ(result.status, c.status);
    }
    EXPECT_EQ(result.err, Replace(c.err, path));
    EXPECT_TRUE(IsWellFormedUtf8(result.err)) << result.err;
    if (run.stdoutPath.empty() && !c.readerGone && !c.stdoutClosed) {
      EXPECT_EQ(result.out.size(), c.out.size());
      EXPECT_TRUE(result.out == Replace(c.out, path)) << "standard output differs: " << result.out.substr(0, 200);
    }
  }
  fs::remove(path);
}

INSTANTIATE_TEST_SUITE_P(Cases, BadInput, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<BadInputCase>& info) { return info.param.name; });

#if defined(_WIN32)
// A table open in a program that lets no one else read it, as a spreadsheet
// may hold it: Windows' own reason, in words of its own.
TEST(BadInputPermissions, FileHeldByAnotherProgramIsRefused) {
  const std::string path = TempPath("held.csv");
  WriteFile(path, std::string(kHeader) + kGood);
  const HANDLE held = CreateFileW(fs::path(std::u8string(path.begin(), path.end())).c_str(), GENERIC_READ, 0, nullptr,
                                  OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  const BatchResult result = RunBatch({path});
  CloseHandle(held);
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.err, "korvale-batch: cannot open '" + path + "': The file is being used by another process\n");
  fs::remove(path);
}
#else
TEST(BadInputPermissions, UnreadableFileIsRefused) {
  // Permissions do not stop root, which is how CI runs; ReadError above covers
  // a file that opens and cannot be read.
  if (::geteuid() == 0) GTEST_SKIP() << "root reads a file whatever its mode";
  const std::string path = TempPath("unreadable.csv");
  WriteFile(path, std::string(kHeader) + kGood);
  fs::permissions(path, fs::perms::none);
  const BatchResult result = RunBatch({path});
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.err, "korvale-batch: cannot open '" + path + "': Permission denied\n");
  fs::remove(path);
}
#endif

}  // namespace
