#include "ParallelTable.h"

bool ProcessInParallel(TableSource&, const SectionColumns&, std::string_view, bool, std::uint64_t, const TableOptions&,
                       OrderedOutput&) {
  return false;
}
