#pragma once

#include "calc/SolveFailure.h"

#include <optional>

// A solver's answer: the value, or the reason there is none. Both convert
// implicitly, so a solver returns either as it is.
template <typename T>
struct Solved {
  Solved(T answer) : value(answer) {}
  Solved(SolveFailure reason) : failure(reason) {}

  explicit operator bool() const { return !failure.has_value(); }

  T value{};                           // meaningful only when there is no failure
  std::optional<SolveFailure> failure;
};
