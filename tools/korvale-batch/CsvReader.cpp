#include "CsvReader.h"

#include <cstdint>
#include <cstdio>

namespace {

constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

// Bytes that end a run of plain cell text: separators, quotes and non-ASCII
// bytes (which go through the UTF-8 check one at a time).
struct SpecialBytes {
  bool table[256] = {};
  constexpr SpecialBytes() {
    for (int b = 0x80; b < 256; ++b) table[b] = true;
    table[static_cast<unsigned char>(',')] = true;
    table[static_cast<unsigned char>('"')] = true;
    table[static_cast<unsigned char>('\r')] = true;
    table[static_cast<unsigned char>('\n')] = true;
  }
  bool operator()(char c) const { return table[static_cast<unsigned char>(c)]; }
};
constexpr SpecialBytes kEndsUnquotedRun;

}  // namespace

CsvReader::Status CsvReader::Fail(std::string message) {
  failed_ = true;
  error_ = "line " + std::to_string(line_) + ": " + std::move(message);
  return Status::kError;
}

// A line end closes the record; reading goes on after it, at `rest`.
CsvReader::Status CsvReader::EndRow(CsvRow& row, const char* rest, const char* end) {
  EndCell(row);
  ++line_;
  state_ = State::kCellStart;
  inRow_ = false;
  chunk_ = std::string_view(rest, static_cast<std::size_t>(end - rest));
  return Status::kRow;
}

void CsvReader::EndCell(CsvRow& row) {
  row.ends_.push_back(row.text_.size());
  row.text_.push_back(',');
}

// The cell text and one byte for each cell ended so far.
bool CsvReader::CheckSize(const CsvRow& row) { return row.text_.size() <= kMaxRowBytes; }

// Most records are one line of plain ASCII cells, whole in the chunk: such a
// record is taken in one scan and one copy. Anything else (quotes, CR, non-ASCII
// bytes, a record cut by the chunk's end, an oversized one) is left untouched
// for the byte-by-byte reading, which also words the errors.
bool CsvReader::TakePlainRecord(CsvRow& row) {
  if (state_ != State::kCellStart || inRow_ || bomMatched_ >= 0 || !utf8_.AtBoundary()) return false;
  const char* const begin = chunk_.data();
  const char* const end = begin + chunk_.size();
  row.ends_.clear();
  for (const char* p = begin; p < end; ++p) {
    if (!kEndsUnquotedRun(*p)) continue;
    if (*p == ',') {
      row.ends_.push_back(static_cast<std::size_t>(p - begin));
    } else if (*p == '\n') {
      const auto length = static_cast<std::size_t>(p - begin);
      if (length + 1 > kMaxRowBytes) break;
      row.ends_.push_back(length);
      row.text_.assign(begin, length + 1);  // the line feed stands as the last separator
      row.blank_ = length == 0;
      ++line_;
      chunk_.remove_prefix(length + 1);
      return true;
    } else {
      break;
    }
  }
  row.ends_.clear();
  return false;
}

CsvReader::Status CsvReader::Next(CsvRow& row) {
  if (failed_) return Status::kError;
  if (ended_) return Status::kEnd;

  if (!inRow_) row.Clear(line_);
  if (TakePlainRecord(row)) return Status::kRow;

  const char* p = chunk_.data();
  const char* const end = p + chunk_.size();

  while (p < end) {
    const char c = *p;
    const auto byte = static_cast<std::uint8_t>(c);

    if (byte >= 0x80) {
      if (!utf8_.Accept(byte)) {
        chunk_ = {};
        char text[64];
        std::snprintf(text, sizeof text, "invalid UTF-8 byte 0x%02X", static_cast<unsigned>(byte));
        return Fail(text);
      }
    } else if (!utf8_.AtBoundary()) {
      chunk_ = {};
      char text[64];
      std::snprintf(text, sizeof text, "invalid UTF-8: sequence cut short by byte 0x%02X", static_cast<unsigned>(byte));
      return Fail(text);
    }

    // A leading byte order mark is not part of the first cell.
    if (bomMatched_ >= 0) {
      if (c == kByteOrderMark[bomMatched_]) {
        ++p;
        if (++bomMatched_ == 3) {
          bomMatched_ = -1;
          hadByteOrderMark_ = true;
        }
        continue;
      }
      if (bomMatched_ > 0) {  // only a prefix: those bytes are cell text
        row.text_.append(kByteOrderMark, static_cast<std::size_t>(bomMatched_));
        state_ = State::kUnquoted;
        inRow_ = true;
        row.blank_ = false;
      }
      bomMatched_ = -1;
    }

    ++p;
    switch (state_) {
      case State::kCellStart:
      case State::kUnquoted:
        if (c == ',') {
          EndCell(row);
          state_ = State::kCellStart;
          row.blank_ = false;
          inRow_ = true;
        } else if (c == '\n' || c == '\r') {
          if (c == '\r') {
            state_ = State::kCarriageReturn;
            inRow_ = true;
            break;
          }
          return EndRow(row, p, end);
        } else if (c == '"') {
          if (state_ == State::kUnquoted) {
            chunk_ = {};
            return Fail("quote inside an unquoted cell");
          }
          state_ = State::kQuoted;
          quoteLine_ = line_;
          row.blank_ = false;
          inRow_ = true;
        } else if (byte >= 0x80) {
          row.text_.push_back(c);
          state_ = State::kUnquoted;
          row.blank_ = false;
          inRow_ = true;
        } else {
          // Take the run of ordinary ASCII bytes in one go.
          const char* runEnd = p;
          while (runEnd < end && !kEndsUnquotedRun(*runEnd)) ++runEnd;
          row.text_.append(p - 1, static_cast<std::size_t>(runEnd - (p - 1)));
          p = runEnd;
          state_ = State::kUnquoted;
          row.blank_ = false;
          inRow_ = true;
        }
        break;

      case State::kQuoted:
        if (c == '"') {
          state_ = State::kQuoteInQuoted;
        } else if (byte >= 0x80) {
          row.text_.push_back(c);
        } else {
          const char* runEnd = p - 1;
          while (runEnd < end && *runEnd != '"' && static_cast<std::uint8_t>(*runEnd) < 0x80) {
            if (*runEnd == '\n') ++line_;
            ++runEnd;
          }
          row.text_.append(p - 1, static_cast<std::size_t>(runEnd - (p - 1)));
          p = runEnd;
        }
        break;

      case State::kQuoteInQuoted:
        if (c == '"') {
          row.text_.push_back('"');
          state_ = State::kQuoted;
        } else if (c == ',') {
          EndCell(row);
          state_ = State::kCellStart;
        } else if (c == '\r') {
          state_ = State::kCarriageReturn;
        } else if (c == '\n') {
          return EndRow(row, p, end);
        } else {
          chunk_ = {};
          return Fail("text after the closing quote of a cell");
        }
        break;

      case State::kCarriageReturn:
        if (c != '\n') {
          chunk_ = {};
          return Fail("carriage return not followed by a line feed outside quotes");
        }
        return EndRow(row, p, end);
    }

    if (!CheckSize(row)) {
      chunk_ = {};
      return Fail("record longer than " + std::to_string(kMaxRowBytes) + " bytes");
    }
  }

  chunk_ = {};
  if (!finished_) return Status::kNeedInput;

  if (!utf8_.AtBoundary()) return Fail("invalid UTF-8: sequence cut short by the end of the input");
  if (bomMatched_ > 0) {  // the input is only a prefix of a byte order mark
    row.text_.append(kByteOrderMark, static_cast<std::size_t>(bomMatched_));
    bomMatched_ = -1;
    inRow_ = true;
    row.blank_ = false;
  }
  switch (state_) {
    case State::kQuoted:
      line_ = quoteLine_;
      return Fail("quoted cell not closed before the end of the input");
    case State::kCarriageReturn:
      return Fail("carriage return not followed by a line feed outside quotes");
    default:
      break;
  }
  if (!inRow_) {
    ended_ = true;
    return Status::kEnd;
  }
  // The last record has no line end; kEnd comes on the next call.
  EndCell(row);
  inRow_ = false;
  state_ = State::kCellStart;
  return Status::kRow;
}
