#pragma once

#include "form/FieldCharClasses.h"
#include "form/FieldSignificand.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

// Exponent digits stop counting once their value exceeds this minus one.
inline constexpr int kFieldExponentCap = 5201;

// The most digits an unsigned 64-bit integer always holds.
inline constexpr std::size_t kDigitsHeldExactly = 19;

namespace field_scanner {

// Eight digit characters at once, read as a little-endian word: whether all
// eight are digits, and their value, first character most significant.
constexpr bool AreEightDigits(std::uint64_t chunk) {
  return (((chunk + 0x4646464646464646) | (chunk - 0x3030303030303030)) & 0x8080808080808080) == 0;
}
constexpr std::uint64_t EightDigitsValue(std::uint64_t chunk) {
  constexpr std::uint64_t kMask = 0x000000FF000000FF;
  constexpr std::uint64_t kHundredAndMillion = 100 + (std::uint64_t{1000000} << 32);
  constexpr std::uint64_t kOneAndTenThousand = 1 + (std::uint64_t{10000} << 32);
  chunk -= 0x3030303030303030;
  chunk = chunk * 10 + (chunk >> 8);  // digit pairs
  return ((chunk & kMask) * kHundredAndMillion + ((chunk >> 16) & kMask) * kOneAndTenThousand) >> 32;
}
static_assert(AreEightDigits(0x3736353433323130) && !AreEightDigits(0x373635343332312E));
static_assert(EightDigitsValue(0x3837363534333231) == 12345678);  // "12345678"

// Reads digits from `p` on, adding each to `value` (times ten, plus the digit;
// it wraps past 19 significant digits), and returns them.
inline std::string_view ReadDigits(const char*& p, const char* last, std::uint64_t& value) {
  const char* const from = p;
  std::uint64_t v = value;
  if constexpr (std::endian::native == std::endian::little) {
    for (std::uint64_t chunk; last - p >= 8; p += 8) {
      std::memcpy(&chunk, p, 8);
      if (!AreEightDigits(chunk)) break;
      v = v * 100000000 + EightDigitsValue(chunk);
    }
  }
  for (; p != last && IsDecimalDigit(*p); ++p) v = v * 10 + static_cast<unsigned char>(*p - '0');
  value = v;
  return {from, static_cast<std::size_t>(p - from)};
}

inline std::string_view WithoutTrailingZeros(const char* digits, std::size_t n) {
  while (n != 0 && digits[n - 1] == '0') --n;
  return {digits, n};
}

// The significant digits of a mantissa: leading and trailing zeros dropped.
inline Significand SignificandOf(std::string_view integer, std::string_view fraction, int exponent) {
  std::size_t lead = 0;
  while (lead != integer.size() && integer[lead] == '0') ++lead;
  if (lead != integer.size()) {
    const std::size_t size = integer.size() - lead;
    const std::string_view tail = WithoutTrailingZeros(fraction.data(), fraction.size());
    const std::string_view head = tail.empty() ? WithoutTrailingZeros(integer.data() + lead, size)
                                               : std::string_view(integer.data() + lead, size);
    return {head, tail, static_cast<std::int64_t>(size) + exponent};
  }
  std::size_t zeros = 0;
  while (zeros != fraction.size() && fraction[zeros] == '0') ++zeros;
  if (zeros == fraction.size()) return {};
  return {WithoutTrailingZeros(fraction.data() + zeros, fraction.size() - zeros),
          {},
          exponent - static_cast<std::int64_t>(zeros)};
}

// Whether at most 19 digits lie from the first significant one to the end of
// the mantissa, so that an integer of all the mantissa's digits has not wrapped.
inline bool DigitsHeldExactly(std::string_view integer, std::string_view fraction) {
  if (integer.size() + fraction.size() <= kDigitsHeldExactly) return true;
  const Significand s = SignificandOf(integer, fraction, 0);
  if (s.isZero()) return true;  // zeros never wrap
  const char* const mantissaEnd =
      fraction.empty() ? integer.data() + integer.size() : fraction.data() + fraction.size();
  const bool pointBetween = !fraction.empty() && s.head.data() < fraction.data();
  return static_cast<std::size_t>(mantissaEnd - s.head.data()) - (pointBetween ? 1 : 0) <= kDigitsHeldExactly;
}

}  // namespace field_scanner

// What the number scanner read: the one reading of the field grammar, from which
// the value, the acceptance test and the written forms are all taken. The views
// point into the scanned text.
struct ScannedNumber {
  bool found = false;         // the mantissa has at least one digit
  bool negative = false;      // the mantissa's sign was "-"
  bool plus = false;          // the mantissa's sign was "+"
  bool point = false;         // the mantissa has a "."
  bool exponentPart = false;  // an exponent part was read
  // True when the text from the first digit or point means the same to the
  // standard decimal grammar: no exponent part, or one with "e"/"E" whose value
  // was not capped.
  bool standardSpelling = true;
  bool blanksToEnd = false;         // a number, and nothing but blanks (space, tab) after it
  std::size_t begin = 0;            // the sign or first mantissa character, after white space
  std::size_t end = 0;              // just past the number; where the scan began when none
  std::string_view integerDigits;   // mantissa digits before the point
  std::string_view fractionDigits;  // mantissa digits after the point
  // Mantissa and exponent part as written, without the sign.
  std::string_view unsignedText;
  int exponent = 0;  // signed, magnitude at most kFieldExponentCap
  // The mantissa's digits as one integer, each digit's weight one tenth of the
  // one before, and the last digit's weight: digits * 10^digitsPower is the
  // magnitude. The integer is exact when digitsExact.
  std::uint64_t digits = 0;
  std::int64_t digitsPower = 0;
  bool digitsExact = false;

  // The significant digits and their scale; worked out when asked for, as the
  // common reading needs only the integer above.
  Significand significand() const { return field_scanner::SignificandOf(integerDigits, fractionDigits, exponent); }
};

// Skips scanner white space from `pos`, then reads the longest number there:
// [sign] (digits [. digits] | . digits) [(e|E|d|D) [sign] digits].
// Always inline, as every field read starts here: the result then stays in
// registers for the common reading.
[[gnu::always_inline]] inline ScannedNumber ScanFieldNumber(std::string_view text, std::size_t pos) {
  const char* const base = text.data();
  const char* const last = base + text.size();
  const char* p = base + pos;
  std::uint64_t digits = 0;  // every mantissa digit

  while (p != last && IsScannerSpace(*p)) ++p;
  const auto begin = static_cast<std::size_t>(p - base);
  bool negative = false, plus = false;
  if (p != last && (*p == '+' || *p == '-')) {
    negative = *p == '-';
    plus = !negative;
    ++p;
  }
  const std::string_view integerDigits = field_scanner::ReadDigits(p, last, digits);
  std::string_view fractionDigits;
  bool point = false;
  if (p != last && *p == '.') {
    ++p;
    point = true;
    fractionDigits = field_scanner::ReadDigits(p, last, digits);
  }
  if (integerDigits.empty() && fractionDigits.empty()) {  // no number
    ScannedNumber none;
    none.end = pos;
    return none;
  }

  // An exponent letter counts only when a digit follows it, after an optional sign.
  int exponent = 0;
  bool exponentPart = false, standardSpelling = true;
  if (p != last && IsExponentLetter(*p)) {
    const char letter = *p;
    const char* q = p + 1;
    bool exponentNegative = false;
    if (q != last && (*q == '+' || *q == '-')) {
      exponentNegative = *q == '-';
      ++q;
    }
    if (q != last && IsDecimalDigit(*q)) {
      for (; q != last && IsDecimalDigit(*q); ++q) {
        if (exponent < kFieldExponentCap) exponent = std::min(exponent * 10 + (*q - '0'), kFieldExponentCap);
      }
      standardSpelling = (letter == 'e' || letter == 'E') && exponent < kFieldExponentCap;
      if (exponentNegative) exponent = -exponent;
      exponentPart = true;
      p = q;
    }
  }
  const auto end = static_cast<std::size_t>(p - base);
  const char* const unsignedBegin = integerDigits.data();
  const std::string_view unsignedText(unsignedBegin, static_cast<std::size_t>(p - unsignedBegin));
  while (p != last && IsFieldBlank(*p)) ++p;

  // Every member written here, so nothing is cleared first.
  return {.found = true,
          .negative = negative,
          .plus = plus,
          .point = point,
          .exponentPart = exponentPart,
          .standardSpelling = standardSpelling,
          .blanksToEnd = p == last,
          .begin = begin,
          .end = end,
          .integerDigits = integerDigits,
          .fractionDigits = fractionDigits,
          .unsignedText = unsignedText,
          .exponent = exponent,
          .digits = digits,
          .digitsPower = exponent - static_cast<std::int64_t>(fractionDigits.size()),
          .digitsExact = field_scanner::DigitsHeldExactly(integerDigits, fractionDigits)};
}
