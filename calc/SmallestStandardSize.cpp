#include "calc/SmallestStandardSize.h"

#include "calc/ComputePressureDrop.h"
#include "calc/DiameterEstimate.h"
#include "calc/FirstHoldingIndex.h"
#include "calc/RefusedSolveInputs.h"

#include <algorithm>
#include <cstdint>

float StandardSizeDiameter(int dn) { return static_cast<float>(dn / 1000.0); }

Solved<int> SmallestStandardSize(std::span<const int> series, double L, double n, double Q, double h) {
  // The limit may be a head loss computed for the section, a subnormal one too.
  if (const auto refused = RefusedComputedInputs({L, n, Q}, h)) return *refused;
  if (series.empty()) return SolveFailure::kNoStandardSizeMeets;

  // A larger pipe never loses more head, so the sizes that meet the limit are
  // the tail of the series; the search starts at the first size past the estimate.
  auto meets = [&](std::int64_t i) {
    return ComputePressureDrop(L, n, StandardSizeDiameter(series[static_cast<std::size_t>(i)]), Q) <= h;
  };
  const auto last = static_cast<std::int64_t>(series.size()) - 1;
  const double estimateDN = DiameterEstimate(L, n, Q, h) * 1000.0;
  const auto start = std::lower_bound(series.begin(), series.end(), estimateDN) - series.begin();
  const std::int64_t first = FirstHoldingIndex(0, last, start, meets);
  if (first > last) return SolveFailure::kNoStandardSizeMeets;
  return series[static_cast<std::size_t>(first)];
}
