#pragma once

#include "CsvReader.h"
#include "SectionRow.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A diagnostic found while reading a stretch of records, placed in the output so
// that it can be written in step with the records around it.
struct TableDiagnostic {
  enum class Kind { kRefused, kMalformed };
  Kind kind;
  std::size_t at;    // bytes of the output that come before it
  long line;         // the record's line, counted from the stretch's first line as 0
  std::string text;  // what is wrong, without the line
};

// What a stretch of records gives: the output, its diagnostics, and how far the
// input went. Reused from stretch to stretch, so its buffers keep their size.
struct ChunkResult {
  std::string output;
  std::vector<TableDiagnostic> diagnostics;
  long lines = 0;      // line ends read
  long openLines = 0;  // of those, the lines of a record still open at the stretch's end
  long records = 0;    // records read, blank lines not counted
  bool failed = false;  // malformed: the table stops after this stretch

  void Clear() {
    output.clear();
    diagnostics.clear();
    lines = 0;
    openLines = 0;
    records = 0;
    failed = false;
  }
};

// Reads the records after the header and writes each one through
// WriteSectionRow. It keeps its reader between calls, so one processor can take
// a whole table piece by piece, or be restarted for each chunk that begins at a
// record boundary.
class ChunkProcessor {
public:
  ChunkProcessor(const SectionColumns& columns, std::size_t maxRecordBytes);

  // Starts again at a record boundary; lines count from there.
  void Restart();

  // Reads `bytes`, appending to `result`; `last` says that no more input follows.
  // With `stopAfterRecord` it stops after the first record that ends and returns
  // how many bytes it used; otherwise it uses them all.
  std::size_t Process(std::string_view bytes, bool last, ChunkResult& result, bool stopAfterRecord = false);

  // Whether the last Process() stopped after a record, as `stopAfterRecord` asks.
  bool stoppedAfterRecord() const { return stoppedAfterRecord_; }

private:
  void Run(ChunkResult& result, long startLine, bool stopAfterRecord);

  const SectionColumns& columns_;
  std::size_t maxRecordBytes_;
  CsvReader reader_;
  CsvRow row_;
  std::string problem_;
  bool stoppedAfterRecord_ = false;
};
