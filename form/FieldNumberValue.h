#pragma once

#include "form/FieldNumberScanner.h"
#include "numeric/PowersOfTen.h"

#include <cfloat>
#include <cstddef>
#include <cstdint>

// The exact route's one rounding needs double arithmetic done in double.
static_assert(FLT_EVAL_METHOD == 0, "double arithmetic must round to double");

// FieldNumberValue for the numbers the exact route leaves: many digits, large
// exponents, the edges of the range.
double LongFieldNumberValue(const ScannedNumber& number);

// The double a scanned number stands for: the decimal value rounded to the
// nearest double (ties to even), an infinity when that reaches 2^1024, and zero
// when the value rounded to 53 significant bits lies below 2^-1022, so never a
// subnormal. A zero keeps the mantissa's sign ("-0" and "-1e-400" give -0);
// +0 when nothing was found.
inline double FieldNumberValue(const ScannedNumber& number) {
  // Digits and power of ten both exact doubles: one rounding gives the nearest,
  // and the result is zero or lies far inside the normal range.
  constexpr std::uint64_t kLargestExactInteger = std::uint64_t{1} << 53;
  const std::int64_t power = number.digitsPower;
  if (number.digitsExact && number.digits <= kLargestExactInteger && power >= -kLargestExactPowerOfTen &&
      power <= kLargestExactPowerOfTen) {
    const auto digits = static_cast<double>(number.digits);
    const double magnitude = power < 0 ? digits / kExactPowersOfTen[static_cast<std::size_t>(-power)]
                                       : digits * kExactPowersOfTen[static_cast<std::size_t>(power)];
    return number.negative ? -magnitude : magnitude;
  }
  return LongFieldNumberValue(number);
}
