#pragma once

#include "tools/korvale-batch/TableEnds.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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
ExitStatus ProcessTable(TableSource& source, TableSink& sink, const std::string& inputName,
                        const TableOptions& options = {});
