#include "calc/SolveDiameter.h"

#include "calc/ComputePressureDrop.h"
#include "calc/DiameterEstimate.h"
#include "calc/FirstHoldingIndex.h"
#include "calc/RefusedSolveInputs.h"
#include "form/FieldDecimalGrid.h"

Solved<float> SolveDiameter(double L, double n, double Q, double h) {
  if (const auto refused = RefusedSolveInputs({L, n, Q}, h)) return *refused;

  const FieldDecimalGrid& grid = FieldGridOf(FieldKind::kSingle);
  auto meets = [&](FieldDecimalGrid::Index i) {
    return ComputePressureDrop(L, n, static_cast<float>(grid.ValueAt(i)), Q) <= h;
  };
  const FieldDecimalGrid::Index start = grid.IndexNear(DiameterEstimate(L, n, Q, h));
  const FieldDecimalGrid::Index first = FirstHoldingIndex(grid.first(), grid.last(), start, meets);
  if (first == grid.first()) return SolveFailure::kEveryValueMeets;
  if (first > grid.last()) return SolveFailure::kNoValueMeets;
  return static_cast<float>(grid.ValueAt(first));
}
