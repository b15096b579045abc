#include "tools/korvale-batch/CsvReader.h"

#include "base/Translation.h"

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

bool IsAscii(char c) { return static_cast<std::uint8_t>(c) < 0x80; }

}  // namespace

CsvReader::Status CsvReader::Fail(std::string text, long line) {
  failed_ = true;
  chunk_ = {};
  errorLine_ = line;
  errorText_ = std::move(text);
  return Status::kError;
}

// An error at `fault` in the record being read. Of a long record, the bytes read
// before the fault go out first, however the input was cut into chunks.
CsvReader::Status CsvReader::FailAt(const char* fault, std::string text) {
  const char* const partEnd = fault > recordBegin_ ? fault : recordBegin_;
  const bool copyRead = passThrough_ && partEnd > recordBegin_;
  Fail(std::move(text), line_);
  if (!copyRead) return Status::kError;
  part_ = std::string_view(recordBegin_, static_cast<std::size_t>(partEnd - recordBegin_));
  return Status::kRawPart;
}

CsvReader::Status CsvReader::FailAtByte(const char* format, const char* byte) {
  char text[128];
  std::snprintf(text, sizeof text, format, static_cast<unsigned>(static_cast<std::uint8_t>(*byte)));
  return FailAt(byte, text);
}

void CsvReader::StartRecord(CsvRow& row) {
  row.Clear(line_);
  raw_.clear();
  recordBegin_ = chunk_.data();
  passedCells_ = 0;
}

// A leading byte order mark is not part of the first cell; a byte that breaks
// the match makes the bytes matched so far cell text. False while the chunk
// ends inside what could still be a mark.
bool CsvReader::SkipByteOrderMark(CsvRow& row) {
  while (!chunk_.empty() && chunk_.front() == kByteOrderMark[bomMatched_]) {
    utf8_.Accept(static_cast<std::uint8_t>(chunk_.front()));  // always a valid start of the mark
    chunk_.remove_prefix(1);
    if (++bomMatched_ == 3) {
      bomMatched_ = -1;
      hadByteOrderMark_ = true;
      recordBegin_ = chunk_.data();
      return true;
    }
  }
  if (chunk_.empty() && !finished_) return false;
  if (bomMatched_ > 0) {
    const auto matched = static_cast<std::size_t>(bomMatched_);
    row.text_.append(kByteOrderMark, matched);
    raw_.append(kByteOrderMark, matched);
    state_ = State::kUnquoted;
    inRow_ = true;
    row.blank_ = false;
  }
  bomMatched_ = -1;
  recordBegin_ = chunk_.data();
  return true;
}

// Most records are one line of plain ASCII cells, whole in the chunk: such a
// record is taken in one scan and one copy. Anything else (quotes, CR, non-ASCII
// bytes, a record cut by the chunk's end, a long one) is left untouched for the
// byte-by-byte reading, which also words the errors.
bool CsvReader::TakePlainRecord(CsvRow& row) {
  if (state_ != State::kCellStart || inRow_ || !utf8_.AtBoundary()) return false;
  const char* const begin = chunk_.data();
  const char* const end = begin + chunk_.size();
  std::size_t cells = 0;  // counted here, not in the row, so that it stays in a register
  for (const char* p = begin; p < end; ++p) {
    if (!kEndsUnquotedRun(*p)) continue;
    if (*p == ',') {
      if (cells < CsvRow::kIndexedCells) row.ends_[cells] = static_cast<std::size_t>(p - begin);
      ++cells;
    } else if (*p == '\n') {
      const auto length = static_cast<std::size_t>(p - begin);
      if (length > maxRecordBytes_) break;
      if (cells < CsvRow::kIndexedCells) row.ends_[cells] = length;
      row.cells_ = cells + 1;
      row.text_.assign(begin, length + 1);  // the commas and the line feed stand as the separators
      row.separator_ = ',';
      row.blank_ = length == 0;
      ++line_;
      chunk_.remove_prefix(length + 1);
      return true;
    } else {
      break;
    }
  }
  return false;
}

// A run of ordinary ASCII bytes of an unquoted cell, from p on, in one copy.
const char* CsvReader::TakeUnquotedRun(const char* p, const char* end, CsvRow& row) {
  const char* runEnd = p;
  while (runEnd < end && !kEndsUnquotedRun(*runEnd)) ++runEnd;
  row.text_.append(p, static_cast<std::size_t>(runEnd - p));
  return runEnd;
}

// A run of ASCII bytes inside quotes, line breaks included, from p on.
const char* CsvReader::TakeQuotedRun(const char* p, const char* end, CsvRow& row) {
  const char* runEnd = p;
  for (; runEnd < end && *runEnd != '"' && IsAscii(*runEnd); ++runEnd)
    if (*runEnd == '\n') ++line_;
  row.text_.append(p, static_cast<std::size_t>(runEnd - p));
  return runEnd;
}

void CsvReader::EndCell(CsvRow& row) {
  row.EndCellAt(row.text_.size());
  row.text_.push_back(CsvRow::kSeparator);
}

// The bytes of the current record read so far, up to p; a carriage return that
// may begin the line end is not counted.
std::size_t CsvReader::RecordBytes(const char* p) const {
  const auto here = static_cast<std::size_t>(p - recordBegin_);
  return raw_.size() + here - (state_ == State::kCarriageReturn ? 1 : 0);
}

// Hands out [begin, end) of the long record as a part; the cells read so far
// are counted and dropped, so nothing of it is held.
void CsvReader::SetPart(CsvRow& row, const char* begin, const char* end) {
  part_ = std::string_view(begin, static_cast<std::size_t>(end - begin));
  passedCells_ += row.cells_;
  row.cells_ = 0;
  row.text_.clear();
}

// The record has outgrown the bound at p: what was read of it is the first part.
CsvReader::Status CsvReader::StartPassThrough(CsvRow& row, const char* p, const char* end) {
  passThrough_ = true;
  const char* const partEnd = state_ == State::kCarriageReturn ? p - 1 : p;  // the CR may begin the line end
  if (raw_.empty()) {
    SetPart(row, recordBegin_, partEnd);
  } else {
    raw_.append(recordBegin_, static_cast<std::size_t>(partEnd - recordBegin_));
    SetPart(row, raw_.data(), raw_.data() + raw_.size());
  }
  recordBegin_ = p;
  chunk_ = std::string_view(p, static_cast<std::size_t>(end - p));
  return Status::kRawPart;
}

// A line end closes the record; reading goes on after it, at `rest`.
CsvReader::Status CsvReader::EndRow(CsvRow& row, const char* rest, const char* end, bool afterCarriageReturn) {
  EndCell(row);
  ++line_;
  state_ = State::kCellStart;
  inRow_ = false;
  chunk_ = std::string_view(rest, static_cast<std::size_t>(end - rest));
  if (!passThrough_) return Status::kRow;

  const char* lineEnd = rest - 1;
  if (afterCarriageReturn && lineEnd > recordBegin_) --lineEnd;  // the CR is in this chunk
  SetPart(row, recordBegin_, lineEnd);
  longRecordCells_ = passedCells_;
  longRecordEnded_ = true;
  return part_.empty() ? Next(row) : Status::kRawPart;
}

// The chunk is used up inside a record, or between records.
CsvReader::Status CsvReader::EndOfChunk(CsvRow& row, const char* end) {
  chunk_ = std::string_view(end, 0);
  if (passThrough_) {
    const char* const partEnd = state_ == State::kCarriageReturn ? end - 1 : end;
    if (partEnd > recordBegin_) {
      SetPart(row, recordBegin_, partEnd);
      recordBegin_ = end;
      return Status::kRawPart;
    }
  } else if (inRow_) {
    raw_.append(recordBegin_, static_cast<std::size_t>(end - recordBegin_));
  }
  recordBegin_ = end;
  if (!finished_) return Status::kNeedInput;
  return EndOfInput(row);
}

CsvReader::Status CsvReader::EndOfInput(CsvRow& row) {
  if (!utf8_.AtBoundary()) return Fail(Translated("invalid UTF-8: sequence cut short by the end of the input"), line_);
  if (state_ == State::kQuoted) {
    const bool copyRest = !passThrough_ && !raw_.empty();
    Fail(Translated("quoted cell not closed before the end of the input"), quoteLine_);
    if (!copyRest) return Status::kError;
    part_ = raw_;  // the unfinished record is not dropped
    return Status::kRawPart;
  }
  if (state_ == State::kCarriageReturn)
    return Fail(Translated("carriage return not followed by a line feed outside quotes"), line_);
  if (!inRow_) {
    ended_ = true;
    return Status::kEnd;
  }
  // The last record has no line end; kEnd comes on the next call.
  EndCell(row);
  inRow_ = false;
  state_ = State::kCellStart;
  if (!passThrough_) return Status::kRow;
  passThrough_ = false;
  longRecordCells_ = passedCells_ + row.cells_;
  return Status::kLongRecord;
}

CsvReader::Status CsvReader::Next(CsvRow& row) {
  if (failed_) return Status::kError;
  if (ended_) return Status::kEnd;
  if (longRecordEnded_) {
    longRecordEnded_ = false;
    passThrough_ = false;
    return Status::kLongRecord;
  }

  if (!inRow_) StartRecord(row);
  if (bomMatched_ >= 0 && !SkipByteOrderMark(row)) return Status::kNeedInput;
  if (TakePlainRecord(row)) return Status::kRow;

  const char* p = chunk_.data();
  const char* const end = p + chunk_.size();
  while (p < end) {
    const char c = *p;
    // A byte other than a line feed after a carriage return is that fault, before
    // any of its own: a long record's held-back CR then stays out of its parts
    // wherever the chunks were cut.
    if (state_ == State::kCarriageReturn && c != '\n')
      return FailAt(p - 1, Translated("carriage return not followed by a line feed outside quotes"));
    if (!IsAscii(c)) {
      if (!utf8_.Accept(static_cast<std::uint8_t>(c))) return FailAtByte(Translated("invalid UTF-8 byte 0x%02X"), p);
    } else if (!utf8_.AtBoundary()) {
      return FailAtByte(Translated("invalid UTF-8: sequence cut short by byte 0x%02X"), p);
    }

    ++p;
    switch (state_) {
      case State::kCellStart:
      case State::kUnquoted:
        if (c == '\n') return EndRow(row, p, end, false);
        inRow_ = true;
        if (c == '\r') {
          state_ = State::kCarriageReturn;
          break;
        }
        row.blank_ = false;
        if (c == ',') {
          EndCell(row);
          state_ = State::kCellStart;
        } else if (c == '"') {
          if (state_ == State::kUnquoted) return FailAt(p - 1, Translated("quote inside an unquoted cell"));
          state_ = State::kQuoted;
          quoteLine_ = line_;
        } else {
          state_ = State::kUnquoted;
          if (IsAscii(c)) p = TakeUnquotedRun(p - 1, end, row);
          else row.text_.push_back(c);
        }
        break;

      case State::kQuoted:
        if (c == '"') state_ = State::kQuoteInQuoted;
        else if (IsAscii(c)) p = TakeQuotedRun(p - 1, end, row);
        else row.text_.push_back(c);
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
          return EndRow(row, p, end, false);
        } else {
          return FailAt(p - 1, Translated("text after the closing quote of a cell"));
        }
        break;

      case State::kCarriageReturn:  // c is the line feed
        return EndRow(row, p, end, true);
    }

    if (!passThrough_ && RecordBytes(p) > maxRecordBytes_) return StartPassThrough(row, p, end);
  }
  return EndOfChunk(row, end);
}
