#pragma once

#include "calc/SolveFailure.h"

#include <optional>

// A solver's answer: the value, or the reason there is none.
template <typename T>
struct Solved {
  Solved(T answer) : value(answer) {}               // NOLINT: an answer converts implicitly
  Solved(SolveFailure reason) : failure(reason) {}  // NOLINT: so does a reason

  explicit operator bool() const { return !failure.has_value(); }

  T value{};                           // meaningful only when there is no failure
  std::optional<SolveFailure> failure;
};
