#pragma once

#include "tools/korvale-batch/CsvReader.h"
#include "tools/korvale-batch/SectionRow.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A diagnostic found while reading a stretch of records, placed in the output so
// that it can be written in step with the records around it. Its text is kept
// with the others' in the result, so that a diagnostic costs no allocation of
// its own.
struct TableDiagnostic {
  enum class Kind : unsigned char { kRefused, kMalformed };
  Kind kind;
  std::size_t at;       // bytes of the output that come before it
  long line;            // the record's line, counted from the stretch's first line as 0
  std::size_t textEnd;  // where its text, what is wrong without the line, ends in ChunkResult::texts
};

// What a stretch of records gives: the output, its diagnostics, and how far the
// input went. Reused from stretch to stretch, so its buffers keep their size.
struct ChunkResult {
  std::string output;
  std::vector<TableDiagnostic> diagnostics;
  std::string texts;    // the diagnostics' texts, one after another
  long lines = 0;       // line ends read
  long openLines = 0;   // of those, the lines of a record still open at the stretch's end
  long records = 0;     // records read, blank lines not counted
  bool failed = false;  // malformed: the table stops after this stretch

  void Clear() {
    output.clear();
    diagnostics.clear();
    texts.clear();
    lines = 0;
    openLines = 0;
    records = 0;
    failed = false;
  }
  void Add(TableDiagnostic::Kind kind, long line, std::string_view text) {
    texts.append(text);
    diagnostics.push_back({kind, output.size(), line, texts.size()});
  }
  std::string_view Text(std::size_t i) const {
    const std::size_t begin = i == 0 ? 0 : diagnostics[i - 1].textEnd;
    return std::string_view(texts).substr(begin, diagnostics[i].textEnd - begin);
  }
  // The memory the diagnostics hold, which the record bound does not cover:
  // a table of tiny refused records holds more in them than in its bytes.
  std::size_t diagnosticBytes() const { return texts.size() + diagnostics.size() * sizeof(TableDiagnostic); }
};

// The diagnostics' bytes after which a stretch is cut, once its record ends,
// and its part written before the rest is read.
inline constexpr std::size_t kDiagnosticBytesPerPart = std::size_t{1} << 17;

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
  // With `stopAfterRecord` it stops after the first record that ends; it also
  // stops after the record whose diagnostic takes the result's diagnostics
  // past kDiagnosticBytesPerPart. It returns how many bytes it used: the rest
  // (from a record boundary) is for the next call, once this part is written.
  std::size_t Process(std::string_view bytes, bool last, ChunkResult& result, bool stopAfterRecord = false);

  // Whether the last Process() stopped after a record, as `stopAfterRecord` asks.
  bool stoppedAfterRecord() const { return stoppedAfterRecord_; }
  // Whether the last Process() stopped for its diagnostics' bytes.
  bool stoppedForDiagnostics() const { return stoppedForDiagnostics_; }

private:
  void Run(ChunkResult& result, long startLine, bool stopAfterRecord);

  const SectionColumns& columns_;
  std::size_t maxRecordBytes_;
  CsvReader reader_;
  CsvRow row_;
  std::string problem_;
  bool stoppedAfterRecord_ = false;
  bool stoppedForDiagnostics_ = false;
};
