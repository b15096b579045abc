#pragma once

#include "base/Utf8.h"

#include "base/Translation.h"
#include "calc/MessagePattern.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// One CSV record: its cells, unquoted, each followed by one separator byte, so
// that a plain record is stored as its line in a single copy. Only the first
// kIndexedCells cells have their ends kept; the others are found by their
// separators, so that a record of many empty cells takes no more memory than
// its bytes.
class CsvRow {
public:
  static constexpr std::size_t kIndexedCells = 256;

  std::size_t size() const { return cells_; }
  // Cell i; past the indexed cells it is found by a scan, so a walk through
  // all the cells of a wide record goes through ForEachCell.
  std::string_view cell(std::size_t i) const {
    if (i < kIndexedCells) return Cell(i == 0 ? 0 : ends_[i - 1] + 1, ends_[i]);
    std::size_t begin = ends_[kIndexedCells - 1] + 1;
    for (std::size_t k = kIndexedCells; k < i; ++k) begin = End(begin) + 1;
    return Cell(begin, End(begin));
  }
  // Calls f(cell) for each cell in order.
  template <class F>
  void ForEachCell(F&& f) const {
    const std::size_t indexed = cells_ < kIndexedCells ? cells_ : kIndexedCells;
    std::size_t begin = 0;
    for (std::size_t i = 0; i < indexed; ++i) {
      f(Cell(begin, ends_[i]));
      begin = ends_[i] + 1;
    }
    for (std::size_t i = indexed; i < cells_; ++i) {
      const std::size_t end = End(begin);
      f(Cell(begin, end));
      begin = end + 1;
    }
  }
  // A plain record (ASCII without quotes or CR, read in one piece) as its
  // line has it, without the line end; empty for any other record.
  std::string_view plainLine() const {
    return separator_ == ',' ? std::string_view(text_.data(), text_.size() - 1) : std::string_view();
  }
  // The input line on which the record starts (the first line is 1).
  long line() const { return line_; }
  // An empty line: no cell text and no quotes.
  bool blank() const { return blank_; }

private:
  friend class CsvReader;
  // Ends the cells of a record read byte by byte: a byte that UTF-8 text never holds.
  static constexpr char kSeparator = '\xFF';

  void Clear(long line) {
    text_.clear();
    cells_ = 0;
    separator_ = kSeparator;
    line_ = line;
    blank_ = true;
  }
  void EndCellAt(std::size_t end) {
    if (cells_ < kIndexedCells) ends_[cells_] = end;
    ++cells_;
  }
  std::string_view Cell(std::size_t begin, std::size_t end) const {
    return std::string_view(text_.data() + begin, end - begin);
  }
  // The separator after the cell at `begin`; a plain record's last one is its line feed.
  std::size_t End(std::size_t begin) const {
    // Byte by byte: such cells are short, most of them empty.
    std::size_t end = begin;
    while (end + 1 < text_.size() && text_[end] != separator_) ++end;
    return end;
  }

  std::string text_;
  std::array<std::size_t, kIndexedCells> ends_{};  // of the first cells, as many as there are
  std::size_t cells_ = 0;
  char separator_ = kSeparator;  // ',' in a plain record, whose cells hold no comma
  long line_ = 0;
  bool blank_ = true;
};

// Splits UTF-8 CSV bytes (RFC 4180: comma separator, double-quoted cells with ""
// for a quote, LF or CRLF line ends, line breaks allowed inside quotes) into
// records. It does no I/O: the caller feeds chunks and pulls records.
//
// A record of more than `maxRecordBytes` bytes (its line end not counted) is not
// held: its bytes come out as they are read, in kRawPart pieces, and kLongRecord
// closes it. So memory stays bounded whatever the input.
class CsvReader {
public:
  enum class Status {
    kRow,         // a complete record is in the row
    kNeedInput,   // the chunk is used up
    kEnd,         // after the last record
    kError,       // malformed input (see errorLine(), errorText()); errors are final
    kRawPart,     // rawPart() holds bytes of the input to copy out unchanged
    kLongRecord,  // a long record ended; its parts came before, its line is row.line()
  };

  static constexpr std::size_t kMaxRowBytes = std::size_t{1} << 20;

  // `atInputStart` is false when reading starts at a record boundary inside the
  // input: no byte order mark is looked for there, and lines count from 1 again.
  explicit CsvReader(std::size_t maxRecordBytes = kMaxRowBytes, bool atInputStart = true)
      : maxRecordBytes_(maxRecordBytes), bomMatched_(atInputStart ? 0 : -1) {}

  // Hands over the next chunk; it must stay valid until Next() asks for input.
  void Feed(std::string_view chunk) {
    chunk_ = chunk;
    recordBegin_ = chunk.data();
  }
  // Says that no more input follows.
  void FinishInput() { finished_ = true; }

  // The next record, piece or event; see Status.
  Status Next(CsvRow& row);

  // For kRawPart: valid until the next call to Next(). Copied out in order, the
  // parts of a long record are its bytes without the line end; the part before
  // the error of an unclosed quote is the rest of the input from its record on.
  std::string_view rawPart() const { return part_; }
  // For kLongRecord: how many cells it had.
  std::size_t longRecordCells() const { return longRecordCells_; }

  // Whether an error has been found; a kRawPart may still come before kError.
  bool failed() const { return failed_; }
  // The line of the error and what is wrong, in one line.
  long errorLine() const { return errorLine_; }
  const std::string& errorText() const { return errorText_; }
  // Both together: "line N: what".
  std::string error() const { return FilledText(Translated("line %s: %s"), {std::to_string(errorLine_), errorText_}); }

  // Whether the input started with a UTF-8 byte order mark (it is not part of a cell).
  bool hadByteOrderMark() const { return hadByteOrderMark_; }
  // What is left of the chunk after the last record returned.
  std::string_view remaining() const { return chunk_; }
  // The line the reader has reached: 1 plus the line ends read so far.
  long line() const { return line_; }

private:
  enum class State { kCellStart, kUnquoted, kQuoted, kQuoteInQuoted, kCarriageReturn };

  Status Fail(std::string text, long line);
  Status FailAt(const char* fault, std::string text);
  Status FailAtByte(const char* format, const char* byte);
  void StartRecord(CsvRow& row);
  bool SkipByteOrderMark(CsvRow& row);
  bool TakePlainRecord(CsvRow& row);
  const char* TakeUnquotedRun(const char* p, const char* end, CsvRow& row);
  const char* TakeQuotedRun(const char* p, const char* end, CsvRow& row);
  void EndCell(CsvRow& row);
  Status EndRow(CsvRow& row, const char* rest, const char* end, bool afterCarriageReturn);
  Status EndOfChunk(CsvRow& row, const char* end);
  Status EndOfInput(CsvRow& row);
  std::size_t RecordBytes(const char* p) const;
  Status StartPassThrough(CsvRow& row, const char* p, const char* end);
  void SetPart(CsvRow& row, const char* begin, const char* end);

  std::size_t maxRecordBytes_;
  std::string_view chunk_;
  bool finished_ = false;
  bool failed_ = false;
  bool ended_ = false;
  State state_ = State::kCellStart;
  bool inRow_ = false;  // some byte of the current record has been read
  long line_ = 1;
  long quoteLine_ = 0;
  int bomMatched_;  // bytes of a leading byte order mark seen so far; -1 once decided
  bool hadByteOrderMark_ = false;
  Utf8Validator utf8_;

  // The bytes of the current record as read: those of earlier chunks in raw_,
  // those of this chunk from recordBegin_ on.
  std::string raw_;
  const char* recordBegin_ = nullptr;
  bool passThrough_ = false;  // the current record is long: its bytes go out as parts
  bool longRecordEnded_ = false;
  std::size_t passedCells_ = 0;
  std::size_t longRecordCells_ = 0;
  std::string_view part_;

  long errorLine_ = 0;
  std::string errorText_;
};
