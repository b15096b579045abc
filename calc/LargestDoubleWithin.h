#pragma once

#include "calc/FirstHoldingIndex.h"
#include "calc/Solved.h"
#include "form/FieldDecimalGrid.h"

// The largest value v a double field can show (0, or a decimal of at most 15
// significant digits) with headLoss(v) <= limit, while the next larger one the
// field can show exceeds it. headLoss must not fall as v grows; `estimate` is
// where the search starts.
template <typename HeadLoss>
Solved<double> LargestDoubleWithin(double limit, double estimate, HeadLoss headLoss) {
  const FieldDecimalGrid& grid = FieldGridOf(FieldKind::kDouble);
  auto exceeds = [&](FieldDecimalGrid::Index i) { return !(headLoss(grid.ValueAt(i)) <= limit); };
  const FieldDecimalGrid::Index firstExceeding =
      FirstHoldingIndex(grid.first(), grid.last(), grid.IndexNear(estimate), exceeds);
  if (firstExceeding == grid.first()) return SolveFailure::kNoValueMeets;
  if (firstExceeding > grid.last()) return SolveFailure::kEveryValueMeets;
  return grid.ValueAt(firstExceeding - 1);
}
