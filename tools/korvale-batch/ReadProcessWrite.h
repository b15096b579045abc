#pragma once

#include "tools/korvale-batch/OrderedOutput.h"
#include "tools/korvale-batch/SectionColumns.h"
#include "tools/korvale-batch/TableEnds.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// Input in hand, not yet processed: its bytes, whether the input ends with
// them, and the input they stand for in the progress line.
struct PendingInput {
  std::string_view bytes;
  bool ended = false;
  std::uint64_t inputBytes = 0;
};

// The table's loop on one thread with one processor: the bytes in hand are
// processed and written, then the next piece is read from `source`, until the
// input ends or the table stops (false). With `untilRecordEnds` it stops after
// the first record that ends instead; `pending` then holds what follows it.
bool ReadProcessWrite(TableSource& source, const SectionColumns& columns, std::size_t maxRecordBytes,
                      OrderedOutput& output, PendingInput& pending, bool untilRecordEnds);
