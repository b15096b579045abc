// The calculator's field texts, accepted and refused, as korvale-batch writes them
// back: one table run through the tool as a process.

#include "BatchProcess.h"
#include "CsvReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct FieldCase {
  char column;           // 'L' (a double field, 15 digits) or 'D' (the single field, 6 digits)
  const char* text;      // the cell as typed
  const char* expected;  // the cell written back, or nullptr when the field refuses it
};

const FieldCase kCases[] = {
    // Accepted forms.
    {'L', "12.5", "12.5"}, {'L', "  3.0\t", "3"}, {'L', "  -1.5e-3  ", "-0.0015"}, {'L', "+7", "7"},
    {'L', "-2.5", "-2.5"}, {'L', ".5", "0.5"}, {'L', "5.", "5"}, {'L', "+.5", "0.5"}, {'L', "1.e5", "100000"},
    {'L', "-.5e-1", "-0.05"}, {'L', "1e3", "1000"}, {'L', "1E3", "1000"}, {'L', "1d3", "1000"},
    {'L', "1D3", "1000"}, {'L', "5e+005", "500000"}, {'L', "1e00000000000000000000000000005", "100000"},
    {'L', "0", "0"}, {'L', "00", "0"}, {'L', "0.", "0"}, {'L', "0.000", "0"}, {'L', "0e5", "0"}, {'L', " 0", "0"},
    {'L', "0e99999", "0"}, {'L', "0.1e-400", "0"}, {'L', "\n5", "5"},
    // Refused forms.
    {'L', "-0", nullptr}, {'L', "+0", nullptr}, {'L', ".0", nullptr}, {'L', "-0.0", nullptr}, {'L', "", nullptr},
    {'L', "   ", nullptr}, {'L', "abc", nullptr}, {'L', "inf", nullptr}, {'L', "nan", nullptr}, {'L', ".", nullptr},
    {'L', "+", nullptr}, {'L', "-", nullptr}, {'L', "+-5", nullptr}, {'L', ".e5", nullptr}, {'L', "0x1A", nullptr},
    {'L', "1,5", nullptr}, {'L', "1.5x", nullptr}, {'L', "1.5 x", nullptr}, {'L', "1 2", nullptr},
    {'L', "1.2.3", nullptr}, {'L', "1.5e3.2", nullptr}, {'L', "1e", nullptr}, {'L', "1e+", nullptr},
    {'L', "5e-", nullptr}, {'L', "1+5", nullptr}, {'L', "5\n", nullptr}, {'L', "\n0", nullptr},
    {'L', "2.225073858507201e-308", nullptr}, {'L', "1e-310", nullptr}, {'L', "4.9e-324", nullptr},
    {'L', "1e-400", nullptr}, {'L', "１", nullptr}, {'L', "5\xE3\x80\x80", nullptr},
    // The range edges.
    {'L', "1e400", "1.#INF"}, {'L', "-1e400", "-1.#INF"}, {'L', "1.7976931348623158e308", "1.79769313486232e+308"},
    {'L', "1.7976931348623159e308", "1.#INF"}, {'L', "2.2250738585072014e-308", "2.2250738585072e-308"},
    // Written with 15 significant digits.
    {'L', "1", "1"}, {'L', "-1", "-1"}, {'L', "0.1", "0.1"}, {'L', "100000", "100000"},
    {'L', "1000000", "1000000"}, {'L', "1234567", "1234567"}, {'L', "123456.5", "123456.5"},
    {'L', "999999.5", "999999.5"}, {'L', "123456789012345", "123456789012345"}, {'L', "1e15", "1e+015"},
    {'L', "1234567890123456", "1.23456789012346e+015"}, {'L', "1234567890123445", "1.23456789012345e+015"},
    {'L', "0.0001", "0.0001"}, {'L', "0.00001", "1e-005"}, {'L', "-0.000012345", "-1.2345e-005"},
    {'L', "0.0009765625", "0.0009765625"}, {'L', "1e100", "1e+100"}, {'L', "1e-300", "1e-300"},
    // The single-precision field: narrowed, then written with 6 significant digits.
    {'D', "0.1", "0.1"}, {'D', "3.1415926", "3.14159"}, {'D', "0.123456789", "0.123457"},
    {'D', "99999.95", "100000"}, {'D', "16777217", "1.67772e+007"}, {'D', "1e39", "1.#INF"},
    {'D', "3.4028236e38", "1.#INF"}, {'D', "1e-40", "9.99995e-041"}, {'D', "1e-46", "0"}, {'D', "-1e-46", "0"},
    {'D', "1000000", "1e+006"}, {'D', "1234567", "1.23457e+006"}, {'D', "123456.5", "123457"},
    {'D', "999999.5", "1e+006"}, {'D', "0.0009765625", "0.000976563"},
};

std::string Quoted(const std::string& cell) {
  std::string quoted = "\"";
  for (char c : cell) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

std::vector<std::vector<std::string>> ParseAll(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  CsvReader reader;
  reader.Feed(text);
  reader.FinishInput();
  CsvRow row;
  for (CsvReader::Status status; (status = reader.Next(row)) != CsvReader::Status::kEnd;) {
    if (status == CsvReader::Status::kError) {
      ADD_FAILURE() << reader.error();
      break;
    }
    std::vector<std::string>& cells = rows.emplace_back();
    for (std::size_t i = 0; i < row.size(); ++i) cells.emplace_back(row.cell(i));
  }
  return rows;
}

TEST(KorvaleBatch, WritesBackEveryFieldTextAsTheCalculatorDoes) {
  std::string input = "case,L,n,D,Q\n";
  int refused = 0;
  for (std::size_t i = 0; i < std::size(kCases); ++i) {
    const FieldCase& c = kCases[i];
    const std::string length = c.column == 'L' ? c.text : "1000";
    const std::string diameter = c.column == 'D' ? c.text : "0.5";
    input += std::to_string(i) + "," + Quoted(length) + ",0.013," + Quoted(diameter) + ",200\n";
    if (c.expected == nullptr) ++refused;
  }
  const std::string path = TempPath("field-texts.csv");
  std::ofstream(path, std::ios::binary) << input;

  const BatchResult result = RunBatch({path});
  EXPECT_EQ(result.status, 1);
  const auto rows = ParseAll(result.out);
  ASSERT_EQ(rows.size(), std::size(kCases) + 1);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"case", "L", "n", "D", "Q", "h"}));
  for (std::size_t i = 0; i < std::size(kCases); ++i) {
    const FieldCase& c = kCases[i];
    const std::vector<std::string>& row = rows[i + 1];
    SCOPED_TRACE(testing::Message() << c.column << " = \"" << c.text << "\"");
    ASSERT_EQ(row.size(), 6u);
    const std::string& written = c.column == 'L' ? row[1] : row[3];
    if (c.expected == nullptr) {
      EXPECT_EQ(written, c.text);  // copied as it came
      EXPECT_EQ(row[5], "");
    } else {
      EXPECT_EQ(written, c.expected);
      EXPECT_NE(row[5], "");
    }
  }
  // One diagnostic line per refused row.
  EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), refused);
}

}  // namespace
