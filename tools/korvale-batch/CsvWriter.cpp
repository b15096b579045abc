#include "CsvWriter.h"

void CsvWriter::Cell(std::string_view text) {
  if (!first_) out_.push_back(',');
  first_ = false;
  bool needsQuotes = false;
  // A plain loop: find_first_of with a set runs a memchr per byte.
  for (char c : text) {
    if (c == ',' || c == '"' || c == '\r' || c == '\n') {
      needsQuotes = true;
      break;
    }
  }
  if (!needsQuotes) {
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
