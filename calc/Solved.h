#pragma once

#include <optional>
#include <string_view>

// Why a solver has no answer for a section.
enum class SolveFailure {
  kNotAFieldValue,       // an input or the limit is NaN, or a value no field can take from a text
  kNegativeInput,        // a negative L, n, D or Q: the relation would ignore or flip its sign
  kNegativeLimit,        // the allowed head loss is below zero
  kEveryValueMeets,      // every value the unknown's field can show keeps within the limit
  kNoValueMeets,         // no value the unknown's field can show keeps within the limit
  kNoStandardSizeMeets,  // even the largest standard size exceeds the limit
};

// One line of English for diagnostics, without a full stop.
std::string_view SolveFailureText(SolveFailure failure);

// A solver's answer: the value, or the reason there is none. Both convert
// implicitly, so a solver returns either as it is.
template <typename T>
struct Solved {
  Solved(T answer) : value(answer) {}
  Solved(SolveFailure reason) : failure(reason) {}

  explicit operator bool() const { return !failure.has_value(); }

  T value{};  // meaningful only when there is no failure
  std::optional<SolveFailure> failure;
};
