#pragma once

#include <string>
#include <string_view>

// Appends CSV records to a string: cells quoted only when they hold a comma, a
// quote, CR or LF; records end with LF.
class CsvWriter {
public:
  explicit CsvWriter(std::string& out) : out_(out) {}

  void Cell(std::string_view text);
  void EndRow() {
    out_.push_back('\n');
    first_ = true;
  }

private:
  std::string& out_;
  bool first_ = true;
};
