// The calculator's field texts, accepted and refused, as korvale-batch writes them
// back: the form's table run through the tool as a process, in column L for the
// double fields and D for the single one.

#include "BatchProcess.h"
#include "CsvRecords.h"
#include "tests/FieldTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace {

std::string Quoted(const std::string& cell) {
  std::string quoted = "\"";
  for (char c : cell) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

TEST(KorvaleBatch, WritesBackEveryFieldTextAsTheCalculatorDoes) {
  std::string input = "case,L,n,D,Q\n";
  int refused = 0;
  for (std::size_t i = 0; i < std::size(kFieldTexts); ++i) {
    const FieldTextCase& c = kFieldTexts[i];
    const std::string length = c.kind == FieldKind::kDouble ? c.typed : "1000";
    const std::string diameter = c.kind == FieldKind::kSingle ? c.typed : "0.5";
    input += std::to_string(i) + "," + Quoted(length) + ",0.013," + Quoted(diameter) + ",200\n";
    if (c.shown == nullptr) ++refused;
  }
  const std::string path = TempPath("field-texts.csv");
  std::ofstream(path, std::ios::binary) << input;

  const BatchResult result = RunBatch({path});
  EXPECT_EQ(result.status, 1);
  const auto rows = AllRecords(result.out);
  ASSERT_EQ(rows.size(), std::size(kFieldTexts) + 1);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"case", "L", "n", "D", "Q", "h"}));
  for (std::size_t i = 0; i < std::size(kFieldTexts); ++i) {
    const FieldTextCase& c = kFieldTexts[i];
    const std::vector<std::string>& row = rows[i + 1];
    SCOPED_TRACE(testing::Message() << (c.kind == FieldKind::kSingle ? "D" : "L") << " = \"" << c.typed << "\"");
    ASSERT_EQ(row.size(), 6u);
    const std::string& written = c.kind == FieldKind::kDouble ? row[1] : row[3];
    if (c.shown == nullptr) {
      EXPECT_EQ(written, c.typed);  // copied as it came
      EXPECT_EQ(row[5], "");
    } else {
      EXPECT_EQ(written, c.shown);
      EXPECT_NE(row[5], "");
    }
  }
  // One diagnostic line per refused row.
  EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), refused);
}

}  // namespace
