#include "tools/korvale-batch/OrderedOutput.h"

#include "base/Translation.h"
#include "calc/MessagePattern.h"

#include <cstdio>

bool OrderedOutput::Write(std::string_view bytes) {
  if (bytes.empty() || sink_.Write(bytes)) return true;
  sink_.Complain(FilledText(Translated("cannot write the output: %s"), {sink_.error()}));
  stopped_ = true;
  return false;
}

bool OrderedOutput::Write(const ChunkResult& result, std::uint64_t inputBytes) {
  // Every message is worded before anything of the result is written: memory
  // running out while wording one then leaves all of it unwritten, and the
  // line reported for a restart is the first line of the result, exactly.
  messages_.clear();
  messageEnds_.clear();
  for (std::size_t i = 0; i < result.diagnostics.size(); ++i) {
    const TableDiagnostic& diagnostic = result.diagnostics[i];
    const std::string line = std::to_string(line_ + diagnostic.line);
    if (diagnostic.kind == TableDiagnostic::Kind::kMalformed)
      AppendFilledText(messages_, Translated("malformed CSV in %s: line %s: %s"), {inputName_, line, result.Text(i)});
    else AppendFilledText(messages_, Translated("line %s: %s"), {line, result.Text(i)});
    messageEnds_.push_back(messages_.size());
  }
  const std::string_view output = result.output;
  std::size_t written = 0;
  for (std::size_t i = 0; i < result.diagnostics.size(); ++i) {
    const TableDiagnostic& diagnostic = result.diagnostics[i];
    // The records before a diagnostic are out before it, as a reader of both streams expects.
    if (!Write(output.substr(written, diagnostic.at - written))) return false;
    written = diagnostic.at;
    if (diagnostic.kind == TableDiagnostic::Kind::kRefused) anyRefused_ = true;
    const std::size_t begin = i == 0 ? 0 : messageEnds_[i - 1];
    sink_.Complain(std::string_view(messages_).substr(begin, messageEnds_[i] - begin));
  }
  if (!Write(output.substr(written))) return false;
  line_ += result.lines;
  openLines_ = result.openLines;
  records_ += result.records;
  bytes_ += inputBytes;
  if (result.failed) stopped_ = true;
  sink_.Progress(records_, bytes_);
  return !stopped_;
}

void OrderedOutput::ReadFailed(const std::string& error) {
  sink_.Complain(FilledText(Translated("cannot read %s: %s"), {inputName_, error}));
  stopped_ = true;
}

void OrderedOutput::OutOfMemory() {
  if (stopped_) return;
  // Formatted without allocating: the heap is what ran out.
  char message[128];
  std::snprintf(message, sizeof message, Translated("out of memory at line %ld"), recordLine());
  sink_.Complain(message);
  stopped_ = true;
}
