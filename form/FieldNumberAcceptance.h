#pragma once

#include "form/FieldCharClasses.h"
#include "form/FieldNumberScanner.h"
#include "form/FieldNumberValue.h"
#include "numeric/IeeeDouble.h"

#include <cstddef>
#include <string_view>

// Where the number scanner starts: after the blanks that lead the text.
inline std::size_t AfterLeadingBlanks(std::string_view text) {
  std::size_t first = 0;
  while (first < text.size() && IsFieldBlank(text[first])) ++first;
  return first;
}

// The acceptance test on what the scanner read from `first`: the value, or a
// NaN for a refusal (no accepted text gives one). Nothing but blanks may follow
// the number, and zero comes only from a text that visibly starts with the
// digit zero, and then as +0.
inline double AcceptedFieldNumber(std::string_view text, std::size_t first, const ScannedNumber& number) {
  constexpr double kRefused = DefaultNaN();
  if (!number.blanksToEnd) return kRefused;
  const double value = FieldNumberValue(number);
  if (value == 0.0) return text[first] == '0' ? 0.0 : kRefused;
  return value;
}
