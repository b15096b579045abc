#include "ui/AxisScale.h"

#include <cfloat>
#include <cmath>

namespace {

std::optional<AxisScale> Choose(double largest, int maxSteps, bool endAtLargestDouble) {
  if (!std::isfinite(largest) || largest <= 0 || maxSteps < 1) return std::nullopt;
  // The smallest 1, 2 or 5 times a power of ten that reaches `largest` in maxSteps.
  const double rough = largest / maxSteps;
  double power = std::pow(10.0, std::floor(std::log10(rough)));
  // Near the ends of the double range there is no such step, or no end to show.
  for (; std::isfinite(power) && power > 0; power *= 10.0) {
    for (const double multiple : {1.0, 2.0, 5.0}) {
      const double step = multiple * power;
      if (!std::isfinite(step)) return std::nullopt;
      const double steps = std::ceil(largest / step);
      // Rounding in log10 and pow can leave the first candidate a step short.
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
