#pragma once

#include "AddedColumns.h"
#include "CsvReader.h"
#include "calc/PipeSeries.h"
#include "calc/VelocityLimit.h"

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

inline constexpr int kAllComputed = 0;
inline constexpr int kSomeRefused = 1;
inline constexpr int kFailed = 2;

struct TableOptions {
  unsigned jobs = 1;                 // workers; 1 reads, computes and writes on the calling thread
  std::size_t chunkBytes = 1 << 18;  // the input a worker takes at a time
  std::size_t maxRecordBytes = CsvReader::kMaxRowBytes;  // longer records are copied through
  std::vector<AddedColumn> added;    // columns appended after the computed one
  const PipeSeries* series = nullptr;  // the series dn chooses from; null: "nominal"
  VelocityLimit velocity;              // the velocity rule dn applies beside h
};

// The most memory one job holds, whatever the records hold (bench/tools/batch-memory):
// two stretches of input, each 256 KiB or one record of up to 1 MiB with the
// read that ends it, their output, and the record it computes. Ordinary
// tables take about 2 MiB a job.
inline constexpr std::uint64_t kMostMemoryPerJob = std::uint64_t{8} << 20;

// `wanted` jobs, but no more than keep within a quarter of `memory` (the
// machine's, 0 when unknown) at kMostMemoryPerJob each; at least 1.
unsigned JobsMemoryHolds(unsigned wanted, std::uint64_t memory);

// Reads the table of pipe sections, writes it back with the quantity its header
// leaves out computed in a last column (then the added ones), and reports every
// refused record and every empty added cell; returns the tool's exit status. `inputName` names the
// source in diagnostics. Every number of jobs gives the same bytes, the same
// diagnostics and the same status.
int ProcessTable(TableSource& source, TableSink& sink, const std::string& inputName, const TableOptions& options = {});
