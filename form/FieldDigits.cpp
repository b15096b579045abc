#include "form/FieldDigits.h"

#include "form/ScaledFieldDigits.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace {

// Enough digits for the exact expansion of any double (767 significant digits
// at most), so std::to_chars has nothing left to round.
constexpr int kExactPrecision = 780;

// Reads std::to_chars' scientific form with `precision` digits after the point,
// "d.ddd...e+xx" (two or three exponent digits): the first 18 digits, zeros
// past the end of a shorter form, and the exponent.
DecimalDigits FromScientific(const char* text, int precision) {
  DecimalDigits d;
  d.digits.fill('0');
  d.digits[0] = text[0];
  const auto fraction = static_cast<std::size_t>(std::min(precision, DecimalDigits::kCapacity - 1));
  std::memcpy(d.digits.data() + 1, text + 2, fraction);
  d.count = DecimalDigits::kCapacity;
  const char* e = text + 2 + precision;
  int exponent = (e[2] - '0') * 10 + (e[3] - '0');
  if (e[4] >= '0' && e[4] <= '9') exponent = exponent * 10 + (e[4] - '0');
  d.exponent = e[1] == '-' ? -exponent : exponent;
  return d;
}

// std::to_chars with `precision` digits after the point, read as above.
template <std::size_t N>
DecimalDigits RoundedDigits(double magnitude, int precision, char (&buffer)[N]) {
  const auto result = std::to_chars(buffer, buffer + N - 1, magnitude, std::chars_format::scientific, precision);
  *result.ptr = '\0';  // ends the exponent for the reading above
  return FromScientific(buffer, precision);
}

}  // namespace

void RoundHalfUp(DecimalDigits& d, int keep) {
  if (d.count > keep) {
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.count = keep;
    if (up) {
      int i = keep - 1;
      while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') d.digits[static_cast<std::size_t>(i--)] = '0';
      if (i >= 0) {
        ++d.digits[static_cast<std::size_t>(i)];
      } else {
        d.digits[0] = '1';
        d.count = 1;
        ++d.exponent;
      }
    }
  }
  while (d.count > 1 && d.digits[static_cast<std::size_t>(d.count - 1)] == '0') --d.count;
}

DecimalDigits SeventeenDigits(double magnitude) {
  // Rounding half up at the 17th digit needs only to know whether the exact rest
  // after it is at least half a unit. A correctly rounded expansion that is longer
  // tells the same, unless its digits from the 18th on read 5 followed by zeros:
  // the exact rest may then lie just below half. Try 18 digits, then 25, then all.
  char shortBuffer[40];
  DecimalDigits d = RoundedDigits(magnitude, 17, shortBuffer);
  if (d.digits[17] == '5') {
    constexpr int kLongPrecision = 24;
    d = RoundedDigits(magnitude, kLongPrecision, shortBuffer);
    // digits 18 to 25 sit at offsets 18 to 25 (after "d.")
    if (std::memcmp(shortBuffer + 18, "50000000", 8) == 0) {
      char exactBuffer[kExactPrecision + 16];
      d = RoundedDigits(magnitude, kExactPrecision, exactBuffer);
    }
  }
  RoundHalfUp(d, 17);
  return d;
}

DecimalDigits FieldDigits(double magnitude, int precision) {
  if (DecimalDigits scaled; ScaledFieldDigits(magnitude, precision, scaled)) return scaled;
  // Three digits past the kept ones, correctly rounded, settle both stages unless
  // they read 500: the second stage goes up from a rest of 0.4999...95 (17 - P
  // digits) on, which lies inside that one case only while 17 - P >= 3.
  if (precision <= 14) {
    char buffer[40];
    DecimalDigits d = RoundedDigits(magnitude, precision + 2, buffer);
    const char* rest = d.digits.data() + precision;
    if (!(rest[0] == '5' && rest[1] == '0' && rest[2] == '0')) {
      RoundHalfUp(d, precision);
      return d;
    }
  }
  DecimalDigits d = SeventeenDigits(magnitude);
  RoundHalfUp(d, precision);
  return d;
}
