#include "CsvWriter.h"

void CsvWriter::Cell(std::string_view text) {
  if (!first_) out_.push_back(',');
  first_ = false;
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
    out_.append(text);
    return;
  }
  out_.push_back('"');
  for (char c : text) {
    if (c == '"') out_.push_back('"');
    out_.push_back(c);
  }
  out_.push_back('"');
}
