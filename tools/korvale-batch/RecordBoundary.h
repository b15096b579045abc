#pragma once

#include <cstddef>
#include <string_view>

// Finds where records end in CSV bytes without reading their cells: at a line
// feed outside quotes. Quotes are counted, not parsed: a doubled quote inside a
// quoted cell changes the count by two, so up to the first malformed byte (where
// the reader of the records stops anyway) the count tells inside from outside.
class RecordBoundary {
public:
  // Scans what has been appended to `text` since the last call; `text` must
  // start at a record boundary and only grow.
  void Scan(std::string_view text);
  // The position just after the last record end found so far, or 0.
  std::size_t last() const { return last_; }

private:
  std::size_t scanned_ = 0;
  bool inQuotes_ = false;
  std::size_t last_ = 0;
};
