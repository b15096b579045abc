#pragma once

#include "Utf8Validator.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// One CSV record: its cells, unquoted, each followed by one separator byte, so
// that a plain record is stored as its line in a single copy.
class CsvRow {
public:
  std::size_t size() const { return ends_.size(); }
  std::string_view cell(std::size_t i) const {
    const std::size_t begin = i == 0 ? 0 : ends_[i - 1] + 1;
    return std::string_view(text_).substr(begin, ends_[i] - begin);
  }
  // The input line on which the record starts (the first line is 1).
  long line() const { return line_; }
  // An empty line: no cell text and no quotes.
  bool blank() const { return blank_; }

private:
  friend class CsvReader;
  void Clear(long line) {
    text_.clear();
    ends_.clear();
    line_ = line;
    blank_ = true;
  }

  std::string text_;
  std::vector<std::size_t> ends_;
  long line_ = 0;
  bool blank_ = true;
};

// Splits UTF-8 CSV bytes (RFC 4180: comma separator, double-quoted cells with ""
// for a quote, LF or CRLF line ends, line breaks allowed inside quotes) into
// records. It does no I/O: the caller feeds chunks and pulls records.
class CsvReader {
public:
  enum class Status { kRow, kNeedInput, kEnd, kError };

  // A record, or a cell, larger than this is an error rather than a growing buffer.
  static constexpr std::size_t kMaxRowBytes = std::size_t{1} << 20;

  // Hands over the next chunk; it must stay valid until Next() asks for input.
  void Feed(std::string_view chunk) { chunk_ = chunk; }
  // Says that no more input follows.
  void FinishInput() { finished_ = true; }

  // The next complete record, kNeedInput when the chunk is used up, kEnd after the
  // last record, or kError (see error()) for malformed input; errors are final.
  Status Next(CsvRow& row);

  // A one-line description of the error, naming the line.
  const std::string& error() const { return error_; }
  // Whether the input started with a UTF-8 byte order mark (it is not part of a cell).
  bool hadByteOrderMark() const { return hadByteOrderMark_; }

private:
  enum class State { kCellStart, kUnquoted, kQuoted, kQuoteInQuoted, kCarriageReturn };

  Status Fail(std::string message);
  void EndCell(CsvRow& row);
  Status EndRow(CsvRow& row, const char* rest, const char* end);
  bool CheckSize(const CsvRow& row);
  bool TakePlainRecord(CsvRow& row);

  std::string_view chunk_;
  bool finished_ = false;
  bool failed_ = false;
  bool ended_ = false;
  State state_ = State::kCellStart;
  bool inRow_ = false;  // some byte of the current record has been read
  long line_ = 1;
  long quoteLine_ = 0;
  int bomMatched_ = 0;  // bytes of a leading byte order mark seen so far; -1 once decided
  bool hadByteOrderMark_ = false;
  Utf8Validator utf8_;
  std::string error_;
};
