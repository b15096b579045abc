#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Appends CSV records to a string: cells quoted only when they hold a comma, a
// quote, CR or LF; records end with LF. A record of one empty cell is written
// "" so that it does not read back as a blank line.
class CsvWriter {
public:
  explicit CsvWriter(std::string& out) : out_(out) {}

  void Cell(std::string_view text);
  // A cell known to hold none of those bytes, such as a formatted number.
  void PlainCell(std::string_view text) {
    StartCell(text);
    out_ += text;
  }
  // The cells of a record already written as CSV, `cells` of them, in one piece.
  void WrittenCells(std::string_view csv, std::size_t cells) {
    if (cells_ == 0) firstEmpty_ = cells == 1 && csv.empty();
    else out_ += ',';
    out_ += csv;
    cells_ += cells;
  }
  void EndRow() {
    if (cells_ == 1 && firstEmpty_) out_ += "\"\"";
    out_ += '\n';
    cells_ = 0;
  }

private:
  void StartCell(std::string_view text) {
    if (cells_ == 0) firstEmpty_ = text.empty();
    else out_ += ',';
    ++cells_;
  }

  std::string& out_;
  std::size_t cells_ = 0;
  bool firstEmpty_ = false;
};
