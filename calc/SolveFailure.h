#pragma once

#include <string_view>

// Why a solver has no answer for a section.
enum class SolveFailure {
  kNotAFieldValue,        // an input or the limit is NaN, or a value no field can take from a text
  kNegativeInput,         // a negative L, n, D or Q: the relation would ignore or flip its sign
  kNegativeLimit,         // the allowed head loss is below zero
  kEveryValueMeets,       // every value the unknown's field can show keeps within the limit
  kNoValueMeets,          // no value the unknown's field can show keeps within the limit
  kNoStandardSizeMeets,   // even the largest standard size exceeds the limit
};

// One line of English for diagnostics, without a full stop.
std::string_view SolveFailureText(SolveFailure failure);
