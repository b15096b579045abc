#pragma once

#include "tools/korvale-batch/ChunkProcessor.h"
#include "tools/korvale-batch/TableEnds.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Writes the results of consecutive stretches of the table, in input order: the
// output, each diagnostic after the records before it and with its line counted
// from the table's start, and the progress. It keeps the run's exit status.
class OrderedOutput {
public:
  OrderedOutput(TableSink& sink, const std::string& inputName) : sink_(sink), inputName_(inputName) {}

  // The line on which the next result starts.
  void StartAtLine(long line) { line_ = line; }
  // The line of the first record not written out in full: where the table stands.
  long recordLine() const { return line_ - openLines_; }

  // False, reported, on a write error.
  bool Write(std::string_view bytes);
  // False when the table stops here: a failure in the result, or a write error.
  bool Write(const ChunkResult& result, std::uint64_t inputBytes);
  // The input could not be read further; the table stops.
  void ReadFailed(const std::string& error);
  // Memory ran out, wherever it did: what was written stands, the report names
  // recordLine(), and the table stops. Nothing is said once it has stopped.
  void OutOfMemory();

  bool stopped() const { return stopped_; }
  ExitStatus status() const { return stopped_ ? kFailed : anyRefused_ ? kSomeRefused : kAllComputed; }

private:
  TableSink& sink_;
  const std::string& inputName_;
  long line_ = 1;
  long openLines_ = 0;
  long records_ = 0;
  std::uint64_t bytes_ = 0;
  bool anyRefused_ = false;
  bool stopped_ = false;
  std::string messages_;  // a result's diagnostics as worded, kept for the next
  std::vector<std::size_t> messageEnds_;
};
