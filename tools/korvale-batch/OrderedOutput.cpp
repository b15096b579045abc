#include "OrderedOutput.h"

#include <cstdio>

bool OrderedOutput::Write(std::string_view bytes) {
  if (bytes.empty() || sink_.Write(bytes)) return true;
  sink_.Complain("cannot write the output: " + sink_.error());
  stopped_ = true;
  return false;
}

bool OrderedOutput::Write(const ChunkResult& result, std::uint64_t inputBytes) {
  const std::string_view output = result.output;
  std::size_t written = 0;
  for (const TableDiagnostic& diagnostic : result.diagnostics) {
    // The records before a diagnostic are out before it, as a reader of both streams expects.
    if (!Write(output.substr(written, diagnostic.at - written))) return false;
    written = diagnostic.at;
    const std::string where = "line " + std::to_string(line_ + diagnostic.line) + ": ";
    if (diagnostic.kind == TableDiagnostic::Kind::kRefused) {
      anyRefused_ = true;
      sink_.Complain(where + diagnostic.text);
    } else {
      sink_.Complain("malformed CSV in " + inputName_ + ": " + where + diagnostic.text);
    }
  }
  if (!Write(output.substr(written))) return false;
  line_ += result.lines;
  openLines_ = result.openLines;
  records_ += result.records;
  bytes_ += inputBytes;
  sink_.Progress(records_, bytes_);
  if (result.failed) stopped_ = true;
  return !stopped_;
}

void OrderedOutput::ReadFailed(const std::string& error) {
  sink_.Complain("cannot read " + inputName_ + ": " + error);
  stopped_ = true;
}

void OrderedOutput::OutOfMemory() {
  if (stopped_) return;
  // Formatted without allocating: the heap is what ran out.
  char message[64];
  std::snprintf(message, sizeof message, "out of memory at line %ld", recordLine());
  sink_.Complain(message);
  stopped_ = true;
}
