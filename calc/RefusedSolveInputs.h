#pragma once

#include "calc/Solved.h"

#include <cfloat>
#include <cmath>
#include <initializer_list>
#include <optional>

// Why a solver refuses a section's known quantities and its allowed head loss,
// looked for in this order: a value `holds` does not take, then a negative
// quantity (its sign would be squared away or flip the head loss), then a
// negative limit.
template <typename Holds>
std::optional<SolveFailure> RefusedInputs(std::initializer_list<double> known, double limit, Holds holds) {
  for (const double x : known)
    if (!holds(x)) return SolveFailure::kNotAFieldValue;
  if (!holds(limit)) return SolveFailure::kNotAFieldValue;
  for (const double x : known)
    if (x < 0) return SolveFailure::kNegativeInput;
  if (limit < 0) return SolveFailure::kNegativeLimit;
  return std::nullopt;
}

// For values read from fields (L, n, D, Q, the diameter widened from its
// single-precision field): a NaN or a value no field takes from a text (a
// subnormal double reads as zero) is refused. Infinities pass: a field takes
// them from a text such as "1e400", and the head loss judges them.
inline std::optional<SolveFailure> RefusedSolveInputs(std::initializer_list<double> known, double limit) {
  return RefusedInputs(known, limit, [](double x) { return !std::isnan(x) && (x == 0 || std::fabs(x) >= DBL_MIN); });
}

// For values that may have been computed rather than typed, a subnormal head
// loss among them: only a NaN is refused as not a number.
inline std::optional<SolveFailure> RefusedComputedInputs(std::initializer_list<double> known, double limit) {
  return RefusedInputs(known, limit, [](double x) { return !std::isnan(x); });
}
