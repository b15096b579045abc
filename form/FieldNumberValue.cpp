#include "form/FieldNumberValue.h"

#include "form/FieldSmallestNormal.h"
#include "numeric/IeeeDouble.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <system_error>

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Digits kept for a respelled mantissa. Halfway points between doubles have at
// most 767 significant digits, so 800 digits and one non-zero digit standing for
// any non-zero rest round the same way as the whole mantissa.
constexpr std::size_t kKeptDigits = 800;

// A magnitude whose first digit lies this far from 10^0 is out of range outright.
constexpr std::int64_t kFarExponent = 400;

// Rounds a magnitude whose standard conversion is out of range: the side is
// told by the power of ten of its first digit.
double OutOfRangeResult(const Significand& s) { return s.isZero() || s.exponent <= 0 ? 0.0 : kInfinity; }

// The mantissa rewritten as "digits e exponent" for std::from_chars: the form
// used when the text's own spelling differs from the standard grammar ("d" or a
// capped exponent).
double RespelledMagnitude(const Significand& s) {
  if (s.isZero()) return 0.0;
  if (s.exponent > kFarExponent) return kInfinity;
  if (s.exponent < -kFarExponent) return 0.0;

  char buffer[kKeptDigits + 32];
  std::size_t count = 0;
  const std::size_t size = s.size();
  for (; count < size && count < kKeptDigits; ++count) buffer[count] = s[count];
  for (std::size_t i = count; i < size; ++i) {
    if (s[i] != '0') {
      buffer[count++] = '1';
      break;
    }
  }
  buffer[count++] = 'e';
  const std::int64_t exponent = s.exponent - static_cast<std::int64_t>(count - 1);
  char* const end = std::to_chars(buffer + count, buffer + sizeof buffer, exponent).ptr;

  double magnitude = 0.0;
  const auto result = std::from_chars(buffer, end, magnitude);
  if (result.ec == std::errc::result_out_of_range) return OutOfRangeResult(s);
  return magnitude;
}

}  // namespace

double LongFieldNumberValue(const ScannedNumber& number) {
  if (!number.found) return 0.0;
  const Significand significand = number.significand();
  double magnitude = 0.0;
  bool converted = false;
  if (number.standardSpelling) {
    const char* const first = number.unsignedText.data();
    const char* const last = first + number.unsignedText.size();
    const auto result = std::from_chars(first, last, magnitude);
    if (result.ptr == last && result.ec == std::errc{}) {
      converted = true;
    } else if (result.ptr == last && result.ec == std::errc::result_out_of_range) {
      magnitude = OutOfRangeResult(significand);
      converted = true;
    }
  }
  if (!converted) magnitude = RespelledMagnitude(significand);

  // Below 2^-1022 gives zero. std::from_chars rounds on the subnormal grid, so a
  // magnitude it gives as 2^-1022 may lie below the 53-bit tie point.
  if (magnitude < kSmallestNormal) magnitude = 0.0;
  else if (magnitude == kSmallestNormal && !ReachesSmallestNormal(significand)) magnitude = 0.0;
  return number.negative ? -magnitude : magnitude;
}
