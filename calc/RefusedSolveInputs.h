#pragma once

#include "calc/SolveFailure.h"

#include <cfloat>
#include <cmath>
#include <initializer_list>
#include <optional>

// Why the solvers refuse a section's known quantities (L, n, D, Q, the diameter
// widened from its single-precision field) and its allowed head loss, looked
// for in this order: a NaN or a value no field takes from a text (a subnormal
// double reads as zero), then a negative quantity (its sign would be squared
// away or flip the head loss), then a negative limit. Infinities pass: a field
// takes them from a text such as "1e400", and the head loss judges them.
inline std::optional<SolveFailure> RefusedSolveInputs(std::initializer_list<double> known, double limit) {
  auto fieldHolds = [](double x) { return !std::isnan(x) && (x == 0 || std::fabs(x) >= DBL_MIN); };
  for (const double x : known)
    if (!fieldHolds(x)) return SolveFailure::kNotAFieldValue;
  if (!fieldHolds(limit)) return SolveFailure::kNotAFieldValue;
  for (const double x : known)
    if (x < 0) return SolveFailure::kNegativeInput;
  if (limit < 0) return SolveFailure::kNegativeLimit;
  return std::nullopt;
}
