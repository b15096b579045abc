#pragma once

#include "tools/korvale-batch/OrderedOutput.h"
#include "tools/korvale-batch/SectionRow.h"
#include "tools/korvale-batch/TableEnds.h"

#include <cstdint>
#include <string_view>

// The records after the header on options.jobs worker threads. False, having
// read nothing, when the threads cannot be started: the caller then goes on alone.
bool ProcessInParallel(TableSource& source, const SectionColumns& columns, std::string_view rest, bool inputEnded,
                       std::uint64_t bytesRead, const TableOptions& options, OrderedOutput& output);
