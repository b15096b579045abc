#include "CsvReader.h"
#include "CsvWriter.h"
#include "SectionRow.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The first record of `csv`.
CsvRow Row(const std::string& csv) {
  CsvReader reader;
  reader.Feed(csv);
  reader.FinishInput();
  CsvRow row;
  EXPECT_EQ(reader.Next(row), CsvReader::Status::kRow) << csv;
  return row;
}

TEST(CsvWriter, QuotesOnlyWhereNeeded) {
  std::string out;
  CsvWriter writer(out);
  for (const char* cell : {"plain", "", "a,b", "say \"hi\"", "two\nlines", "cr\r", " spaced "}) writer.Cell(cell);
  writer.EndRow();
  writer.Cell("x");
  writer.EndRow();
  EXPECT_EQ(out, "plain,,\"a,b\",\"say \"\"hi\"\"\",\"two\nlines\",\"cr\r\", spaced \nx\n");
}

struct HeaderCase {
  const char* header;
  bool ok;
  std::size_t L, n, D, Q;
  const char* problem;
};

const HeaderCase kHeaders[] = {
    {"L,n,D,Q", true, 0, 1, 2, 3, ""},
    {"name,Q,D,note,n,L", true, 5, 4, 2, 1, ""},
    {"L,n,D", false, 0, 0, 0, 0, "the header has no column Q (columns L, n, D and Q are needed)"},
    {"l,N,d,q", false, 0, 0, 0, 0, "the header has no column L, n, D, Q (columns L, n, D and Q are needed)"},
    {"L ,n,D,Q", false, 0, 0, 0, 0, "the header has no column L (columns L, n, D and Q are needed)"},
    {"L,n,D,Q,n", false, 0, 0, 0, 0, "the header names column n twice"},
    {"L,n,D,Q,h", false, 0, 0, 0, 0, "the header already has a column h; remove or rename it"},
};

TEST(SectionRow, FindsTheFourColumnsByExactName) {
  for (const HeaderCase& c : kHeaders) {
    SCOPED_TRACE(c.header);
    SectionColumns columns;
    std::string problem;
    ASSERT_EQ(FindSectionColumns(Row(c.header), columns, problem), c.ok);
    EXPECT_EQ(problem, c.problem);
    if (!c.ok) continue;
    EXPECT_EQ(columns.input, (std::array<std::size_t, 4>{c.L, c.n, c.D, c.Q}));
  }
}

struct RowCase {
  const char* what;
  const char* record;
  RowOutcome outcome;
  const char* output;
  const char* problem;
};

const RowCase kRows[] = {
    {"worked example", "a,1000,0.013,0.3,100\n", RowOutcome::kComputed, "a,1000,0.013,0.3,100,11.0806026299232\n", ""},
    {"values rewritten as the calculator shows them", "\"x,y\",  1e3 ,1.30d-2,0.30000001,1E2\n",
     RowOutcome::kComputed, "\"x,y\",1000,0.013,0.3,100,11.0806026299232\n", ""},
    {"all zero gives the default NaN", "a,0,0,0,0\n", RowOutcome::kComputed, "a,0,0,0,0,-1.#IND\n", ""},
    {"D beyond single range", "a,1000,0.013,1e39,100\n", RowOutcome::kComputed, "a,1000,0.013,1.#INF,100,0\n", ""},
    {"refused value", "a,1000,abc,0.3,100\n", RowOutcome::kRefused, "a,1000,abc,0.3,100,\n",
     "not a number: column n \"abc\""},
    {"several refused values", "a,1,,-0,1\n", RowOutcome::kRefused, "a,1,,-0,1,\n",
     "not a number: column n \"\", column D \"-0\""},
    {"non-ASCII digit", "a,1000,0.013,\xEF\xBC\x91,100\n", RowOutcome::kRefused,
     "a,1000,0.013,\xEF\xBC\x91,100,\n", "not a number: column D \"\xEF\xBC\x91\""},
    {"line break in a value", "a,\"5\n\",1,1,1\n", RowOutcome::kRefused, "a,\"5\n\",1,1,1,\n",
     "not a number: column L \"5\\n\""},
    {"too few cells", "a,1,2\n", RowOutcome::kRefused, "a,1,2\n", "the record has 3 cells, the header 5; copied unchanged"},
    {"too many cells", "a,1,2,3,4,5\n", RowOutcome::kRefused, "a,1,2,3,4,5\n",
     "the record has 6 cells, the header 5; copied unchanged"},
    {"blank line", "\n", RowOutcome::kBlank, "\n", ""},
};

TEST(SectionRow, WritesComputedAndRefusedRecords) {
  SectionColumns columns;
  std::string problem;
  ASSERT_TRUE(FindSectionColumns(Row("section,L,n,D,Q"), columns, problem));
  for (const RowCase& c : kRows) {
    SCOPED_TRACE(c.what);
    std::string out;
    CsvWriter writer(out);
    problem.clear();
    EXPECT_EQ(WriteSectionRow(columns, Row(c.record), writer, problem), c.outcome);
    EXPECT_EQ(out, c.output);
    EXPECT_EQ(problem, c.problem);
  }
}

TEST(SectionRow, HeaderGetsColumnH) {
  std::string out;
  CsvWriter writer(out);
  WriteHeader(Row("\"a,b\",L,n,D,Q"), writer);
  EXPECT_EQ(out, "\"a,b\",L,n,D,Q,h\n");
}

}  // namespace
