#pragma once

#include "form/FieldCharClasses.h"

#include <charconv>
#include <cstddef>
#include <limits>
#include <string_view>
#include <system_error>

struct FieldNumberRead {
  double value = 0;     // as FieldNumberValue gives it
  std::size_t end = 0;  // just past the number
};

// A capped exponent can change the result only when the mantissa itself spans
// thousands of digits; up to this length the standard reading agrees.
inline constexpr std::ptrdiff_t kLongestCommonFieldNumber = 4000;

// Reads the number at `pos` with std::from_chars alone. For the common texts that
// is the same as the field scanner followed by FieldNumberValue: a mantissa
// starting with a digit or point, an "e"/"E" exponent or none, no exponent cap
// in reach, and a result in the normal range, an exact zero or a subnormal.
// False for any other text, which needs the full scanner. Inline, as the hot
// path of every field read.
inline bool ReadCommonFieldNumber(std::string_view text, std::size_t pos, FieldNumberRead& read) {
  const char* p = text.data() + pos;
  const char* const end = text.data() + text.size();
  while (p != end && IsScannerSpace(*p)) ++p;
  bool negative = false;
  if (p != end && (*p == '+' || *p == '-')) {
    negative = *p == '-';
    ++p;
  }
  // Rules out a second sign and the infinity and NaN words of the standard grammar.
  if (p == end || !(IsDecimalDigit(*p) || *p == '.')) return false;

  double magnitude = 0;
  const auto [last, ec] = std::from_chars(p, end, magnitude);
  if (ec != std::errc{}) return false;  // no digit, or out of range
  if (last != end && (*last == 'd' || *last == 'D')) return false;
  if (last - p > kLongestCommonFieldNumber) return false;

  constexpr double kSmallestNormal = std::numeric_limits<double>::min();
  if (magnitude <= kSmallestNormal) {
    if (magnitude == kSmallestNormal) return false;  // needs the exact tie test
    magnitude = 0;                                   // zero, or an underflow
  }
  read.value = negative ? -magnitude : magnitude;
  read.end = static_cast<std::size_t>(last - text.data());
  return true;
}
