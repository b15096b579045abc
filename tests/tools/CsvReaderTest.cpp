#include "tools/korvale-batch/CsvReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::vector<std::string>>;

struct Parsed {
  Rows rows;  // a long record stands as {"<long>", its cell count}
  std::vector<long> lines;
  std::string raw;  // the raw parts, run together
  std::string error;
  bool bom = false;
};

// Feeds `input` in chunks of `chunkSize` bytes, so every split point is tried.
Parsed Parse(const std::string& input, std::size_t chunkSize, std::size_t bound = CsvReader::kMaxRowBytes,
             bool atInputStart = true) {
  Parsed parsed;
  CsvReader reader(bound, atInputStart);
  CsvRow row;
  std::size_t at = 0;
  for (;;) {
    const CsvReader::Status status = reader.Next(row);
    if (status == CsvReader::Status::kNeedInput) {
      if (at == input.size()) {
        reader.FinishInput();
      } else {
        const std::size_t size = std::min(chunkSize, input.size() - at);
        reader.Feed(std::string_view(input).substr(at, size));
        at += size;
      }
      continue;
    }
    if (status == CsvReader::Status::kError) {
      parsed.error = reader.error();
      break;
    }
    if (status == CsvReader::Status::kEnd) break;
    if (status == CsvReader::Status::kRawPart) {
      parsed.raw += reader.rawPart();
      continue;
    }
    if (status == CsvReader::Status::kLongRecord) {
      parsed.rows.push_back({"<long>", std::to_string(reader.longRecordCells())});
      parsed.lines.push_back(row.line());
      continue;
    }
    std::vector<std::string> cells;
    row.ForEachCell([&](std::string_view cell) { cells.emplace_back(cell); });
    if (row.blank()) cells = {"<blank>"};
    parsed.rows.push_back(cells);
    parsed.lines.push_back(row.line());
  }
  parsed.bom = reader.hadByteOrderMark();
  return parsed;
}

struct GoodCase {
  const char* what;
  std::string input;
  Rows rows;
  std::vector<long> lines;
};

const GoodCase kGoodCases[] = {
    {"plain", "a,b,c\n1,2,3\n", {{"a", "b", "c"}, {"1", "2", "3"}}, {1, 2}},
    {"no final line end", "a,b\n1,2", {{"a", "b"}, {"1", "2"}}, {1, 2}},
    {"CRLF", "a,b\r\n1,2\r\n", {{"a", "b"}, {"1", "2"}}, {1, 2}},
    {"empty cells", ",a,,\n", {{"", "a", "", ""}}, {1}},
    {"quoted cells", "\"a\",\"b,c\",\"\"\n", {{"a", "b,c", ""}}, {1}},
    {"doubled quotes", "\"say \"\"hi\"\"\",\"\"\"\"\n", {{"say \"hi\"", "\""}}, {1}},
    {"line breaks inside quotes", "\"a\nb\",\"c\r\nd\"\nx,y\n", {{"a\nb", "c\r\nd"}, {"x", "y"}}, {1, 4}},
    {"quoted cell then CRLF", "\"a\"\r\n\"b\"", {{"a"}, {"b"}}, {1, 2}},
    {"blank lines", "a\n\nb\r\n\r\n", {{"a"}, {"<blank>"}, {"b"}, {"<blank>"}}, {1, 2, 3, 4}},
    {"quoted empty line is a cell", "\"\"\n", {{""}}, {1}},
    {"UTF-8 text",
     "\xE6\xB5\x81\xE9\x87\x8F,\xF0\x9F\x92\xA7\n",
     {{"\xE6\xB5\x81\xE9\x87\x8F", "\xF0\x9F\x92\xA7"}},
     {1}},
    {"spaces kept", " a , b \n", {{" a ", " b "}}, {1}},
    {"empty input", "", {}, {}},
};

TEST(CsvReader, SplitsRecordsWhateverTheChunkSize) {
  for (const GoodCase& c : kGoodCases) {
    for (std::size_t chunk : {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{1000}}) {
      SCOPED_TRACE(std::string(c.what) + ", chunk " + std::to_string(chunk));
      const Parsed parsed = Parse(c.input, chunk);
      EXPECT_EQ(parsed.error, "");
      EXPECT_EQ(parsed.rows, c.rows);
      EXPECT_EQ(parsed.lines, c.lines);
    }
  }
}

TEST(CsvReader, CellsPastTheIndexedOnesAreFoundByTheirSeparators) {
  // Past CsvRow::kIndexedCells, cells are found by scanning: a plain record's
  // commas, or a quoted record's own separators, whatever its cells hold.
  for (const bool quoted : {false, true}) {
    std::string input;
    std::vector<std::string> cells;
    for (int k = 0; k < 300; ++k) {
      const bool quote = quoted && k % 3 == 0;
      cells.push_back(quote ? "a,\"b\"\n" + std::to_string(k) : k % 2 == 0 ? "" : std::to_string(k));
      const std::string written = quote ? "\"a,\"\"b\"\"\n" + std::to_string(k) + '"' : cells.back();
      input += (k > 0 ? "," : "") + written;
    }
    input += "\n";
    for (std::size_t chunk : {std::size_t{7}, input.size()}) {
      SCOPED_TRACE(std::string(quoted ? "quoted" : "plain") + ", chunk " + std::to_string(chunk));
      EXPECT_EQ(Parse(input, chunk).rows, Rows{cells});
    }
    CsvReader reader;
    reader.Feed(input);
    CsvRow row;
    ASSERT_EQ(reader.Next(row), CsvReader::Status::kRow);
    ASSERT_EQ(row.size(), 300u);
    for (std::size_t i : {std::size_t{0}, std::size_t{255}, std::size_t{256}, std::size_t{257}, std::size_t{299}})
      EXPECT_EQ(row.cell(i), cells[i]) << i;
  }
}

TEST(CsvReader, ByteOrderMarkIsNotCellText) {
  for (std::size_t chunk : {std::size_t{1}, std::size_t{1000}}) {
    const Parsed parsed = Parse("\xEF\xBB\xBF\"L\",n\n", chunk);
    EXPECT_TRUE(parsed.bom);
    EXPECT_EQ(parsed.rows, (Rows{{"L", "n"}}));
    // A character that merely starts like the mark stays text (U+FEC0 here).
    const Parsed other = Parse("\xEF\xBB\x80x\n", chunk);
    EXPECT_FALSE(other.bom);
    EXPECT_EQ(other.rows, (Rows{{"\xEF\xBB\x80x"}}));
  }
}

struct BadCase {
  const char* what;
  std::string input;
  std::string error;
};

const BadCase kBadCases[] = {
    {"unterminated quote", "a,b\n1,\"2\n3\n", "line 2: quoted cell not closed before the end of the input"},
    {"quote inside an unquoted cell", "a,b\nx\"y\",2\n", "line 2: quote inside an unquoted cell"},
    {"text after closing quote", "\"a\"b\n", "line 1: text after the closing quote of a cell"},
    {"lone carriage return", "a\rb\n", "line 1: carriage return not followed by a line feed outside quotes"},
    {"carriage return at the end", "a\r", "line 1: carriage return not followed by a line feed outside quotes"},
    {"invalid byte", "a\nb\n\xFF\n", "line 3: invalid UTF-8 byte 0xFF"},
    {"invalid byte in quotes", "\"a\n\xC0\xAF\"\n", "line 2: invalid UTF-8 byte 0xC0"},
    {"overlong form", "\xE0\x80\xAF\n", "line 1: invalid UTF-8 byte 0x80"},
    {"surrogate", "\xED\xA0\x80\n", "line 1: invalid UTF-8 byte 0xA0"},
    {"above U+10FFFF", "\xF4\x90\x80\x80\n", "line 1: invalid UTF-8 byte 0x90"},
    {"sequence cut short", "\xE6\xB5,\n", "line 1: invalid UTF-8: sequence cut short by byte 0x2C"},
    {"sequence cut by the end", "a\n\xE6\xB5", "line 2: invalid UTF-8: sequence cut short by the end of the input"},
};

TEST(CsvReader, ReportsMalformedInputWithItsLine) {
  for (const BadCase& c : kBadCases) {
    for (std::size_t chunk : {std::size_t{1}, std::size_t{1000}}) {
      SCOPED_TRACE(std::string(c.what) + ", chunk " + std::to_string(chunk));
      EXPECT_EQ(Parse(c.input, chunk).error, c.error);
    }
  }
}

TEST(CsvReader, RecordsBeforeAnErrorAreDelivered) {
  const Parsed parsed = Parse("a,b\n1,2\n1,\"2\n3", 1000);
  EXPECT_EQ(parsed.rows, (Rows{{"a", "b"}, {"1", "2"}}));
  EXPECT_EQ(parsed.error, "line 3: quoted cell not closed before the end of the input");
  EXPECT_EQ(parsed.raw, "1,\"2\n3") << "the unfinished record is copied, not dropped";
}

struct LongCase {
  const char* what;
  std::string input;
  Rows rows;
  std::vector<long> lines;
  std::string raw;
};

// With a bound of 10 bytes, at every split point: a long record comes out whole
// as parts, without its line end, and the records after it are read as usual.
const LongCase kLongCases[] = {
    {"plain", "a\n0123456789A,x\nb\n", {{"a"}, {"<long>", "2"}, {"b"}}, {1, 2, 3}, "0123456789A,x"},
    {"CRLF", "0123456789A,x\r\nb\r\n", {{"<long>", "2"}, {"b"}}, {1, 2}, "0123456789A,x"},
    {"quoted line breaks and CR",
     "\"01\r\n23\r\"\"45\",y\r\nb\n",
     {{"<long>", "2"}, {"b"}},
     {1, 3},
     "\"01\r\n23\r\"\"45\",y"},
    {"last, without a line end", "b\n0123456789A", {{"b"}, {"<long>", "1"}}, {1, 2}, "0123456789A"},
    {"exactly the bound", "0123456789\r\n0123456789\n", {{"0123456789"}, {"0123456789"}}, {1, 2}, ""},
    {"UTF-8 across the parts",
     "\xE6\xB5\x81\xE9\x87\x8F\xE6\xB5\x81\xE9\x87\x8F\n",
     {{"<long>", "1"}},
     {1},
     "\xE6\xB5\x81\xE9\x87\x8F\xE6\xB5\x81\xE9\x87\x8F"},
};

TEST(CsvReader, LongRecordsPassThroughInParts) {
  for (const LongCase& c : kLongCases) {
    for (std::size_t chunk : {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{1000}}) {
      SCOPED_TRACE(std::string(c.what) + ", chunk " + std::to_string(chunk));
      const Parsed parsed = Parse(c.input, chunk, 10);
      EXPECT_EQ(parsed.error, "");
      EXPECT_EQ(parsed.rows, c.rows);
      EXPECT_EQ(parsed.lines, c.lines);
      EXPECT_EQ(parsed.raw, c.raw);
    }
  }
}

TEST(CsvReader, ErrorsInALongRecordAreStillFound) {
  for (std::size_t chunk : {std::size_t{1}, std::size_t{1000}}) {
    EXPECT_EQ(Parse("0123456789AB\xFF\n", chunk, 10).error, "line 1: invalid UTF-8 byte 0xFF");
    EXPECT_EQ(Parse("0123456789AB\rx\n", chunk, 10).error,
              "line 1: carriage return not followed by a line feed outside quotes");
    const Parsed open = Parse("a\n\"0123\n456789AB\n", chunk, 10);
    EXPECT_EQ(open.error, "line 2: quoted cell not closed before the end of the input");
    EXPECT_EQ(open.raw, "\"0123\n456789AB\n");
  }
}

TEST(CsvReader, TheDefaultBoundIsOneMebibyte) {
  const std::string fits(CsvReader::kMaxRowBytes, 'x');
  EXPECT_EQ(Parse(fits + "\n", 1 << 16).rows, (Rows{{fits}}));
  EXPECT_EQ(Parse(fits + "y\n", 1 << 16).rows, (Rows{{"<long>", "1"}}));
}

TEST(CsvReader, NoByteOrderMarkInsideTheInput) {
  const Parsed parsed = Parse("\xEF\xBB\xBFx\n", 1000, CsvReader::kMaxRowBytes, false);
  EXPECT_FALSE(parsed.bom);
  EXPECT_EQ(parsed.rows, (Rows{{"\xEF\xBB\xBFx"}}));
}

}  // namespace
