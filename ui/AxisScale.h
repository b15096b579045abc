#pragma once

#include <optional>

// The ticks of a chart axis that starts at 0: 0, step, 2 step, ... up to end,
// the step 1, 2 or 5 times a power of ten, so that 0 to end covers `largest`
// in at most `maxSteps` steps. None when `largest` is not a positive finite number.
struct AxisScale {
  double step;
  double end;  // a whole number of steps, at least `largest`
  int steps;   // end / step
};

std::optional<AxisScale> ChooseAxisScale(double largest, int maxSteps = 5);

// As ChooseAxisScale, but where the round end would pass the largest double
// (a `largest` near it), the axis ends at the largest double instead and
// `steps` counts the ticks up to there, so every value up to `largest` can
// still be placed; then end is not a whole number of steps.
std::optional<AxisScale> ChooseAxisScaleInRange(double largest, int maxSteps = 5);
