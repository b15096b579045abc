#pragma once

#include "calc/FormulaSolvers.h"
#include "calc/PipeSeries.h"
#include "calc/Solved.h"
#include "calc/VelocityLimit.h"

#include <cstddef>
#include <optional>

// How one size of a series fares for a section.
enum class SizeVerdict {
  kMeets,            // 满足: within h and the velocity limit
  kVelocityLow,      // v 偏低: meets both, but the velocity lies below the minimum
  kHeadLossExceeds,  // h 超出
  kVelocityExceeds,  // v 超出
  kBothExceed,       // h and v 超出
};

// True for the verdicts of a size that qualifies (a low velocity is only flagged).
constexpr bool Qualifies(SizeVerdict verdict) {
  return verdict == SizeVerdict::kMeets || verdict == SizeVerdict::kVelocityLow;
}

// A size checked: its head loss by the chosen formula (the calculator's by
// default) with D = its inner diameter as the D field holds it, its velocity 4Q / (pi d_j^2), the maximum
// velocity allowed it (+infinity without a limit) and the verdict.
struct PipeSizeCheck {
  double headLoss = 0;     // m
  double velocity = 0;     // m/s
  double maxVelocity = 0;  // m/s
  SizeVerdict verdict = SizeVerdict::kMeets;
};

// Checks `size` of `series` for a section of length L (m), roughness n (the
// formula's coefficient: n, C or e in mm) and flow Q (L/s) that may lose at most
// h (m). Inputs are not checked: see SmallestPipeSize.
PipeSizeCheck CheckPipeSize(const PipeSeries& series, const PipeSize& size, double L, double n, double Q, double h,
                            const VelocityLimit& limit, const FormulaChoice& choice = {});

// Which limit the largest size of a series fails, when no size qualifies.
enum class UnmetLimit { kNone, kHeadLoss, kVelocity, kHeadLossAndVelocity };

// The smallest size of a series that qualifies, with its check; or why none does.
struct PipeSizing {
  explicit operator bool() const { return !failure.has_value(); }

  std::size_t index = 0;  // into series.sizes, when there is no failure
  PipeSizeCheck check;    // of that size
  std::optional<SolveFailure> failure;
  UnmetLimit unmet = UnmetLimit::kNone;  // with kNoStandardSizeMeets: which limit no size meets
};

// The smallest size of `series` that qualifies for the section (CheckPipeSize).
// Refuses inputs as SmallestStandardSize does (a NaN, a negative L, n or Q, a
// negative h; a subnormal h is taken), and a NaN or negative maximum velocity
// likewise, and a formula choice RefusedFormulaChoice refuses. kNoStandardSizeMeets, with `unmet`, when even the
// largest size fails: the sizes that meet each limit are the tail of the series (the bores increase, the bands' limits
// never fall), so the largest one tells which.
PipeSizing SmallestPipeSize(const PipeSeries& series, double L, double n, double Q, double h,
                            const VelocityLimit& limit, const FormulaChoice& choice = {});
