#include "CsvRecords.h"
#include "tools/korvale-batch/CsvWriter.h"
#include "tools/korvale-batch/SectionRow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(CsvWriter, QuotesOnlyWhereNeeded) {
  std::string out;
  CsvWriter writer(out);
  for (const char* cell : {"plain", "", "a,b", "say \"hi\"", "two\nlines", "cr\r", " spaced "}) writer.Cell(cell);
  writer.EndRow();
  writer.Cell("x");
  writer.EndRow();
  EXPECT_EQ(out, "plain,,\"a,b\",\"say \"\"hi\"\"\",\"two\nlines\",\"cr\r\", spaced \nx\n");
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
    {"values rewritten as the calculator shows them", "\"x,y\",  1e3 ,1.30d-2,0.30000001,1E2\n", RowOutcome::kComputed,
     "\"x,y\",1000,0.013,0.3,100,11.0806026299232\n", ""},
    {"all zero gives the default NaN", "a,0,0,0,0\n", RowOutcome::kComputed, "a,0,0,0,0,-1.#IND\n", ""},
    {"D beyond single range", "a,1000,0.013,1e39,100\n", RowOutcome::kComputed, "a,1000,0.013,1.#INF,100,0\n", ""},
    {"refused value", "a,1000,abc,0.3,100\n", RowOutcome::kRefused, "a,1000,abc,0.3,100,\n",
     "not a number: column n \"abc\""},
    {"several refused values", "a,1,,-0,1\n", RowOutcome::kRefused, "a,1,,-0,1,\n",
     "not a number: column n \"\", column D \"-0\""},
    {"non-ASCII digit", "a,1000,0.013,\xEF\xBC\x91,100\n", RowOutcome::kRefused, "a,1000,0.013,\xEF\xBC\x91,100,\n",
     "not a number: column D \"\xEF\xBC\x91\""},
    {"line break in a value", "a,\"5\n\",1,1,1\n", RowOutcome::kRefused, "a,\"5\n\",1,1,1,\n",
     "not a number: column L \"5\\n\""},
    {"too few cells", "a,1,2\n", RowOutcome::kRefused, "a,1,2\n",
     "the record has 3 cells, the header 5; copied unchanged"},
    {"too many cells", "a,1,2,3,4,5\n", RowOutcome::kRefused, "a,1,2,3,4,5\n",
     "the record has 6 cells, the header 5; copied unchanged"},
    {"blank line", "\n", RowOutcome::kBlank, "\n", ""},
};

TEST(SectionRow, WritesComputedAndRefusedRecords) {
  SectionColumns columns;
  std::string problem;
  ASSERT_TRUE(FindSectionColumns(FirstRecord("section,L,n,D,Q"), {}, columns, problem));
  for (const RowCase& c : kRows) {
    SCOPED_TRACE(c.what);
    std::string out;
    CsvWriter writer(out);
    problem.clear();
    EXPECT_EQ(WriteSectionRow(columns, FirstRecord(c.record), writer, problem), c.outcome);
    EXPECT_EQ(out, c.output);
    EXPECT_EQ(problem, c.problem);
  }
}

struct SolvingRowCase {
  const char* what;
  const char* header;
  std::vector<AddedColumn> added;
  const char* record;
  RowOutcome outcome;
  const char* output;
  const char* problem;
};

constexpr auto kV = AddedColumn::kVelocity, kI = AddedColumn::kGradient, kDn = AddedColumn::kStandardSize;

// clang-format off
const SolvingRowCase kSolvingRows[] = {
    // L = 1000 m, n = 0.013, Q = 200 L/s within 3 m: D 0.497069 m, so DN 500; v = 0.2 / (pi / 4 * D * D).
    {"sizing", "s,L,n,Q,h", {kDn, kV, kI}, "a,1000,0.013,200,3\n", RowOutcome::kComputed,
     "a,1000,0.013,200,3,0.497069,500,1.03063943166775,3\n", ""},
    {"h read and written as a double field", "s,L,n,Q,h", {kDn}, "a,1e3,1.3d-2,2e2,\" 3.00\"\n",
     RowOutcome::kComputed, "a,1000,0.013,200,3,0.497069,500\n", ""},
    {"no diameter for no flow", "s,L,n,Q,h", {kDn, kV, kI}, "a,1000,0.013,0,3\n", RowOutcome::kRefused,
     "a,1000,0.013,0,3,,,,\n", "no answer for D: every value the field can show keeps within the limit"},
    {"negative length", "s,L,n,Q,h", {kV}, "a,-1,0.013,200,3\n", RowOutcome::kRefused, "a,-1,0.013,200,3,,\n",
     "no answer for D: a negative length, roughness, diameter or flow is refused"},
    {"no flow keeps a negative limit", "L,n,D,h", {kI}, "1000,0.013,0.5,-1\n", RowOutcome::kRefused,
     "1000,0.013,0.5,-1,,\n", "no answer for Q: the allowed head loss is negative"},
    {"larger than the largest standard size", "s,L,n,Q,h", {kV, kDn, kI}, "a,1000,0.013,1e6,0.001\n",
     RowOutcome::kIncomplete, "a,1000,0.013,1000000,0.001,54.4024,0.430203544713095,,0.001\n",
     "no answer for dn: no standard size keeps within the limit"},
    {"computed h is the default NaN", "L,n,D,Q", {kDn, kV, kI}, "0,0,0,0\n", RowOutcome::kIncomplete,
     "0,0,0,0,-1.#IND,,-1.#IND,-1.#IND\n", "no answer for dn: h is not a number"},
    // h below the smallest normal double is still a head loss: DN 300 holds D = 0.3 exactly as its field does.
    {"computed h is subnormal", "L,n,D,Q", {kDn, kV, kI}, "1e-300,0.013,0.3,1e-5\n", RowOutcome::kComputed,
     "1e-300,0.013,0.3,1e-005,1.10806691296801e-316,300,1.4147104928302e-007,1.10806691296801e-013\n", ""},
    {"infinite head loss and velocity", "L,n,D,Q", {kV, kDn}, "1,1,0,1\n", RowOutcome::kComputed,
     "1,1,0,1,1.#INF,1.#INF,15\n", ""},
    {"h that is not a number", "s,L,n,Q,h", {kDn}, "a,1000,0.013,200,x\n", RowOutcome::kRefused,
     "a,1000,0.013,200,x,,\n", "not a number: column h \"x\""},
    {"cells that do not line up", "s,L,n,Q,h", {kDn, kV}, "a,1000,0.013,200\n", RowOutcome::kRefused,
     "a,1000,0.013,200\n", "the record has 4 cells, the header 5; copied unchanged"},
};
// clang-format on

TEST(SectionRow, WritesSolvedAndAddedColumns) {
  for (const SolvingRowCase& c : kSolvingRows) {
    SCOPED_TRACE(c.what);
    SectionColumns columns;
    std::string problem;
    ASSERT_TRUE(FindSectionColumns(FirstRecord(c.header), c.added, columns, problem)) << problem;
    std::string out;
    CsvWriter writer(out);
    EXPECT_EQ(WriteSectionRow(columns, FirstRecord(c.record), writer, problem), c.outcome);
    EXPECT_EQ(out, c.output);
    EXPECT_EQ(problem, c.problem);
  }
}

}  // namespace
