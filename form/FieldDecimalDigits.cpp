#include "form/FieldDecimalDigits.h"

#include <charconv>
#include <cstring>

namespace {

// Enough digits for the exact expansion of any double (767 significant digits
// at most), so std::to_chars has nothing left to round.
constexpr int kExactPrecision = 780;

// Reads std::to_chars' scientific form "d.ddd...e±xx": the first 18 digits
// (zeros past the end of a shorter form) and the exponent.
DecimalDigits FromScientific(const char* text, const char* end) {
  DecimalDigits d;
  const char* e = static_cast<const char*>(std::memchr(text, 'e', static_cast<std::size_t>(end - text)));
  d.digits.fill('0');
  int count = 0;
  for (const char* p = text; p != e && count < DecimalDigits::kCapacity; ++p) {
    if (*p != '.') d.digits[static_cast<std::size_t>(count++)] = *p;
  }
  d.count = DecimalDigits::kCapacity;
  const char* exponent = e + 1;
  if (*exponent == '+') ++exponent;
  std::from_chars(exponent, end, d.exponent);
  return d;
}

// std::to_chars with `precision` digits after the point, read as above.
template <std::size_t N>
DecimalDigits RoundedDigits(double magnitude, int precision, char (&buffer)[N]) {
  const auto result = std::to_chars(buffer, buffer + N, magnitude, std::chars_format::scientific, precision);
  return FromScientific(buffer, result.ptr);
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
    const auto result = std::to_chars(shortBuffer, shortBuffer + sizeof shortBuffer, magnitude,
                                      std::chars_format::scientific, kLongPrecision);
    // digits 18 to 25 sit at offsets 18 to 25 (after "d.")
    if (std::memcmp(shortBuffer + 18, "50000000", 8) == 0) {
      char exactBuffer[kExactPrecision + 16];
      d = RoundedDigits(magnitude, kExactPrecision, exactBuffer);
    } else {
      d = FromScientific(shortBuffer, result.ptr);
    }
  }
  RoundHalfUp(d, 17);
  return d;
}
