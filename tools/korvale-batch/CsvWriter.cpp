#include "tools/korvale-batch/CsvWriter.h"

namespace {

// The bytes that make a cell need quotes.
struct QuotedBytes {
  bool table[256] = {};
  constexpr QuotedBytes() {
    for (const char c : {',', '"', '\r', '\n'}) table[static_cast<unsigned char>(c)] = true;
  }
  bool operator()(char c) const { return table[static_cast<unsigned char>(c)]; }
};
constexpr QuotedBytes kNeedsQuotes;

}  // namespace

void CsvWriter::Cell(std::string_view text) {
  bool needsQuotes = false;
  for (const char c : text) {
    if (kNeedsQuotes(c)) {
      needsQuotes = true;
      break;
    }
  }
  if (!needsQuotes) {
    PlainCell(text);
    return;
  }
  StartCell(text);
  out_ += '"';
  for (const char c : text) {
    if (c == '"') out_ += '"';
    out_ += c;
  }
  out_ += '"';
}
