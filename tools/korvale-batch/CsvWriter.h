#pragma once

#include <string>
#include <string_view>

// Appends CSV records to a string: cells quoted only when they hold a comma, a
// quote, CR or LF; records end with LF.
class CsvWriter {
public:
  explicit CsvWriter(std::string& out) : out_(out) {}

  void Cell(std::string_view text);
  // A cell known to hold none of those bytes, such as a formatted number.
  void PlainCell(std::string_view text) {
    if (!first_) out_ += ',';
    first_ = false;
    out_ += text;
  }
  void EndRow() {
    out_ += '\n';
    first_ = true;
  }

private:
  std::string& out_;
  bool first_ = true;
};
