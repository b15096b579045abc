#pragma once

// The ends of a table's run, which every piece of korvale-batch shares: where
// the table comes from, where it goes, how it is run and how it ends. Below
// ProcessTable and the pipeline, so that they include this, not each other.

#include "calc/FormulaSolvers.h"
#include "calc/PipeSeries.h"
#include "calc/VelocityLimit.h"
#include "tools/korvale-batch/AddedColumns.h"
#include "tools/korvale-batch/CsvReader.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Where the table comes from: Read gives the next bytes in `chunk`, valid until
// the next Read and empty at the end, or false on a read error, described by error().
class TableSource {
public:
  virtual ~TableSource() = default;
  virtual bool Read(std::string_view& chunk) = 0;
  virtual std::string error() const = 0;
};

// Where the table and the diagnostics go: Write is false on a write error,
// described by error(); Complain takes one diagnostic line without its end.
class TableSink {
public:
  virtual ~TableSink() = default;
  virtual bool Write(std::string_view bytes) = 0;
  virtual std::string error() const = 0;
  virtual void Complain(std::string_view message) = 0;
  // How far the run has come: records and input bytes written out so far.
  virtual void Progress(long /*records*/, std::uint64_t /*bytes*/) {}
};

// The tool's exit statuses, as the shell sees them.
enum ExitStatus : int {
  kAllComputed = 0,  // every record computed in full
  kSomeRefused = 1,  // some refused, or with an empty added cell
  kFailed = 2,       // usage, header, malformed CSV, input or output, memory: the table stopped
};

struct TableOptions {
  unsigned jobs = 1;                                     // workers; 1 reads, computes and writes on the calling thread
  std::size_t chunkBytes = 1 << 18;                      // the input a worker takes at a time
  std::size_t maxRecordBytes = CsvReader::kMaxRowBytes;  // longer records are copied through
  std::vector<AddedColumn> added;                        // columns appended after the computed one
  const PipeSeries* series = nullptr;                    // the series dn chooses from; null: "nominal"
  VelocityLimit velocity;                                // the velocity rule dn applies beside h
  FormulaChoice choice;                                  // the head-loss formula and the water temperature
};
