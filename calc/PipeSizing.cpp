#include "calc/PipeSizing.h"

#include "calc/ComputePressureDrop.h"
#include "calc/FirstHoldingIndex.h"
#include "calc/FlowVelocityAndGradient.h"
#include "calc/RefusedSolveInputs.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

SizeVerdict VerdictOf(bool headLossExceeds, bool velocityExceeds, bool velocityLow) {
  if (headLossExceeds && velocityExceeds) return SizeVerdict::kBothExceed;
  if (headLossExceeds) return SizeVerdict::kHeadLossExceeds;
  if (velocityExceeds) return SizeVerdict::kVelocityExceeds;
  return velocityLow ? SizeVerdict::kVelocityLow : SizeVerdict::kMeets;
}

// The first size whose D is at least `D`: where a search may start.
std::int64_t FirstSizeFrom(const PipeSeries& series, double D) {
  const auto at = std::lower_bound(series.sizes.begin(), series.sizes.end(), D,
                                   [](const PipeSize& size, double d) { return size.D < d; });
  return at - series.sizes.begin();
}

}  // namespace

PipeSizeCheck CheckPipeSize(const PipeSeries& series, const PipeSize& size, double L, double n, double Q, double h,
                            const VelocityLimit& limit, const FormulaChoice& choice) {
  PipeSizeCheck check;
  check.headLoss = choice.formula == Formula::kKorvale
                       ? ComputePressureDrop(L, n, size.D, Q)
                       : FormulaHeadLoss(choice.formula, n, L, size.D, Q, choice.temperature);
  check.velocity = FlowVelocity(size.D, Q);
  check.maxVelocity = MaximumVelocity(limit, series, size);
  check.verdict =
      VerdictOf(!(check.headLoss <= h), !(check.velocity <= check.maxVelocity), check.velocity < limit.minimum);
  return check;
}

PipeSizing SmallestPipeSize(const PipeSeries& series, double L, double n, double Q, double h,
                            const VelocityLimit& limit, const FormulaChoice& choice) {
  PipeSizing sizing;
  if (const auto refused = RefusedComputedInputs({L, n, Q}, h)) {
    sizing.failure = *refused;
    return sizing;
  }
  if (const auto refused = RefusedFormulaChoice(choice)) {
    sizing.failure = *refused;
    return sizing;
  }
  if (limit.kind == VelocityLimit::Kind::kMaximum) {
    if (std::isnan(limit.maximum)) sizing.failure = SolveFailure::kNotAFieldValue;
    else if (limit.maximum < 0) sizing.failure = SolveFailure::kNegativeLimit;
    if (sizing.failure) return sizing;
  }
  if (series.sizes.empty()) {
    sizing.failure = SolveFailure::kNoStandardSizeMeets;
    sizing.unmet = UnmetLimit::kHeadLoss;
    return sizing;
  }

  // The search starts at the larger of the bores the head loss and the highest
  // allowed velocity roughly call for; the last size found to qualify is the answer.
  std::int64_t start = FirstSizeFrom(series, DiameterEstimateWith(choice, n, L, Q, h));
  if (limit.kind != VelocityLimit::Kind::kNone) {
    const double highest = limit.kind == VelocityLimit::Kind::kMaximum ? limit.maximum : 1.8;
    const double area = Q / 1000.0 / highest;  // m^2 at the highest velocity
    const auto at =
        std::lower_bound(series.sizes.begin(), series.sizes.end(), area, [](const PipeSize& size, double a) {
          const auto d = static_cast<double>(size.D);
          return std::numbers::pi / 4.0 * d * d < a;
        });
    start = std::max<std::int64_t>(start, at - series.sizes.begin());
  }
  PipeSizeCheck lastQualifying;
  auto qualifies = [&](std::int64_t i) {
    const PipeSizeCheck check =
        CheckPipeSize(series, series.sizes[static_cast<std::size_t>(i)], L, n, Q, h, limit, choice);
    if (!Qualifies(check.verdict)) return false;
    lastQualifying = check;
    return true;
  };
  const auto last = static_cast<std::int64_t>(series.sizes.size()) - 1;
  const std::int64_t first = FirstHoldingIndex(0, last, start, qualifies);
  if (first > last) {
    const PipeSizeCheck largest = CheckPipeSize(series, series.sizes.back(), L, n, Q, h, limit, choice);
    sizing.failure = SolveFailure::kNoStandardSizeMeets;
    sizing.unmet = largest.verdict == SizeVerdict::kBothExceed        ? UnmetLimit::kHeadLossAndVelocity
                   : largest.verdict == SizeVerdict::kVelocityExceeds ? UnmetLimit::kVelocity
                                                                      : UnmetLimit::kHeadLoss;
    return sizing;
  }
  sizing.index = static_cast<std::size_t>(first);
  sizing.check = lastQualifying;
  return sizing;
}
