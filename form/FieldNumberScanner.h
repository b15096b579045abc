#pragma once

#include <cstddef>
#include <string_view>

// Exponent digits stop counting once their value exceeds this minus one.
inline constexpr int kFieldExponentCap = 5201;

// What the number scanner read: the grammar only, no value yet. The views point
// into the scanned text.
struct ScannedNumber {
  bool found = false;      // the mantissa has at least one digit
  bool negative = false;   // the mantissa's sign was "-"
  std::string_view integerDigits;   // mantissa digits before the point
  std::string_view fractionDigits;  // mantissa digits after the point
  // Mantissa and exponent part as written, without the sign.
  std::string_view unsignedText;
  // True when unsignedText means the same to the standard decimal grammar: no
  // exponent part, or one with "e"/"E" whose value was not capped.
  bool standardSpelling = true;
  int exponent = 0;        // signed, magnitude at most kFieldExponentCap
  std::size_t end = 0;     // just past the number; where the scan began when none
};

// Skips scanner white space from `pos`, then reads the longest number there:
// [sign] (digits [. digits] | . digits) [(e|E|d|D) [sign] digits].
ScannedNumber ScanFieldNumber(std::string_view text, std::size_t pos);
