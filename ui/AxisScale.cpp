#include "ui/AxisScale.h"

#include "numeric/PowersOfTen.h"

#include <cfloat>
#include <cmath>

namespace {

// 10^k from the table of nearest doubles, so every platform picks the same
// steps; below the table's reach (subnormal steps) by one division by an exact power.
double PowerOfTen(int k) {
  if (k > kNearestPowerOfTenReach) return HUGE_VAL;
  if (k >= -kNearestPowerOfTenReach) return NearestPowerOfTen(k);
  return NearestPowerOfTen(k + kLargestExactPowerOfTen) / kExactPowersOfTen[kLargestExactPowerOfTen];
}

// The largest k with 10^k at most `value` (positive and finite).
int DecimalExponent(double value) {
  int low = -kNearestPowerOfTenReach - kLargestExactPowerOfTen, high = kNearestPowerOfTenReach;
  while (low < high) {
    const int middle = low + (high - low + 1) / 2;
    if (PowerOfTen(middle) <= value) low = middle;
    else high = middle - 1;
  }
  return low;
}

std::optional<AxisScale> Choose(double largest, int maxSteps, bool endAtLargestDouble) {
  if (!std::isfinite(largest) || largest <= 0 || maxSteps < 1) return std::nullopt;
  // The smallest 1, 2 or 5 times a power of ten that reaches `largest` in maxSteps.
  const double rough = largest / maxSteps;
  // Near the ends of the double range there is no such step, or no end to show.
  for (int k = DecimalExponent(rough);; ++k) {
    const double power = PowerOfTen(k);
    if (!std::isfinite(power) || power <= 0) break;
    for (const double multiple : {1.0, 2.0, 5.0}) {
      const double step = multiple * power;
      if (!std::isfinite(step)) return std::nullopt;
      const double steps = std::ceil(largest / step);
      if (steps > maxSteps) continue;
      const double end = steps * step;
      if (std::isfinite(end)) return AxisScale{step, end, static_cast<int>(steps)};
      if (!endAtLargestDouble) return std::nullopt;
      // The last tick lies past the largest double: keep those before it.
      int ticks = static_cast<int>(steps) - 1;
      while (!std::isfinite(ticks * step)) --ticks;
      return AxisScale{step, DBL_MAX, ticks};
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<AxisScale> ChooseAxisScale(double largest, int maxSteps) { return Choose(largest, maxSteps, false); }

std::optional<AxisScale> ChooseAxisScaleInRange(double largest, int maxSteps) {
  return Choose(largest, maxSteps, true);
}
