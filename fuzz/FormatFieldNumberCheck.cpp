// FormatFieldNumber on any 64-bit pattern: the shape of the text, and for
// finite values a text that reads back to within half a unit of its last digit.
#include "FuzzCheck.h"
#include "form/FieldDigits.h"
#include "form/FormatFieldNumber.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

namespace {

constexpr std::array<std::string_view, 7> kSpecialTexts = {"1.#INF",   "-1.#INF", "-1.#IND", "1.#QNAN",
                                                           "-1.#QNAN", "1.#SNAN", "-1.#SNAN"};

std::string_view SpecialText(double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  const bool negative = bits >> 63;
  if (std::isinf(value)) return negative ? "-1.#INF" : "1.#INF";
  if (bits == 0xFFF8000000000000) return "-1.#IND";
  const bool quiet = (bits >> 51) & 1;
  if (quiet) return negative ? "-1.#QNAN" : "1.#QNAN";
  return negative ? "-1.#SNAN" : "1.#SNAN";
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A finite non-zero value's text: "-"? then "d+(.d+)?" or "d(.d+)?e[+-]ddd",
// no zero at the end of a fraction, at most `precision` significant digits, and
// the exponential form exactly when the first digit's power lies outside
// -4..precision-1. Empty when it is so, else what is wrong.
std::string CheckShape(std::string_view text, int precision) {
  std::size_t i = 0;
  if (i < text.size() && text[i] == '-') ++i;
  const std::size_t intStart = i;
  while (i < text.size() && IsDigit(text[i])) ++i;
  const std::string_view intDigits = text.substr(intStart, i - intStart);
  std::string_view fracDigits;
  if (i < text.size() && text[i] == '.') {
    const std::size_t fracStart = ++i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    fracDigits = text.substr(fracStart, i - fracStart);
    if (fracDigits.empty() || fracDigits.back() == '0') return "a fraction that is empty or ends in 0";
  }
  if (intDigits.empty()) return "no digit before the point";
  long long power = 0;  // of the first significant digit
  const std::string significant = std::string(intDigits) + std::string(fracDigits);
  if (i < text.size() && text[i] == 'e') {
    ++i;
    if (intDigits.size() != 1 || intDigits[0] == '0') return "an exponential form without one leading digit 1-9";
    if (i >= text.size() || (text[i] != '+' && text[i] != '-')) return "no exponent sign";
    const bool negative = text[i++] == '-';
    if (text.size() - i != 3 || !IsDigit(text[i]) || !IsDigit(text[i + 1]) || !IsDigit(text[i + 2]))
      return "an exponent not of exactly three digits";
    power = (text[i] - '0') * 100 + (text[i + 1] - '0') * 10 + (text[i + 2] - '0');
    if (negative) power = -power;
    if (power >= -4 && power < precision) return "the exponential form for a power of ten inside -4..P-1";
  } else {
    if (i != text.size()) return "characters after the number";
    if (intDigits.size() > 1 && intDigits[0] == '0') return "a leading zero";
    if (intDigits != "0") {
      power = static_cast<long long>(intDigits.size()) - 1;
    } else {
      const std::size_t first = fracDigits.find_first_not_of('0');
      if (first == std::string_view::npos) return "a plain form that is zero";
      power = -static_cast<long long>(first) - 1;
    }
    if (power < -4 || power >= precision) return "the plain form for a power of ten outside -4..P-1";
  }
  // Zeros at the end of a plain integer only place the point.
  const std::size_t first = significant.find_first_not_of('0');
  const std::size_t last = significant.find_last_not_of('0');
  if (last - first + 1 > static_cast<std::size_t>(precision)) return "more than P significant digits";
  return {};
}

std::string CheckOne(double value, int precision) {
  const FieldText text = FormatFieldNumber(value, precision);
  const std::string_view got = text.view();
  const std::string call =
      "FormatFieldNumber(" + Bits(value) + ", " + std::to_string(precision) + ") = \"" + std::string(got) + "\"";
  if (got.size() > 22) return call + ": longer than 22 characters";
  if (std::strlen(text.c_str()) != got.size()) return call + ": c_str() and view() differ";
  if (got.find_first_not_of("0123456789.e+-#INFDQAS") != std::string_view::npos)
    return call + ": a character outside the formats";

  if (!std::isfinite(value)) {
    if (got != SpecialText(value)) return call + ": expected \"" + std::string(SpecialText(value)) + "\"";
    return {};
  }
  for (std::string_view special : kSpecialTexts)
    if (got == special) return call + ": a special text for a finite value";
  if (value == 0) return got == "0" ? std::string() : call + ": expected \"0\"";

  if (const std::string shape = CheckShape(got, precision); !shape.empty()) return call + ": " + shape;

  // The fast ways to the digits must agree with the two stages done plainly.
  DecimalDigits stages = SeventeenDigits(std::fabs(value));
  RoundHalfUp(stages, precision);
  const DecimalDigits fast = FieldDigits(std::fabs(value), precision);
  if (fast.count != stages.count || fast.exponent != stages.exponent ||
      !std::equal(fast.digits.begin(), fast.digits.begin() + fast.count, stages.digits.begin()))
    return call + ": its digits differ from the two rounding stages";
  if ((got[0] == '-') != std::signbit(value)) return call + ": the sign differs";

  // Read back in extended precision, so neither subnormals nor texts just above
  // the largest double get in the way of the comparison.
  long double back = 0;
  const auto parsed = std::from_chars(got.data(), got.data() + got.size(), back);
  if (parsed.ec != std::errc() || parsed.ptr != got.data() + got.size()) return call + ": does not read back";
  const long double exact = value;
  // Rounding to 17 digits and then to P digits: half a unit of the P-th digit,
  // plus half a unit of the 17th, plus the read-back's own rounding.
  const long double bound = 0.5L * std::pow(10.0L, 1 - precision) * (1 + std::pow(10.0L, precision - 17)) + 1e-18L;
  const long double error = std::fabs(back - exact) / std::fabs(exact);
  if (error > bound) return call + ": reads back with relative error " + std::to_string(static_cast<double>(error));
  return {};
}

}  // namespace

std::string CheckFormatFieldNumber(std::string_view bytes) {
  // Eight bytes make one pattern; a short tail is padded with zeros.
  for (std::size_t at = 0; at == 0 || at < bytes.size(); at += 8) {
    std::uint64_t bits = 0;
    if (at < bytes.size()) std::memcpy(&bits, bytes.data() + at, std::min<std::size_t>(8, bytes.size() - at));
    const double value = std::bit_cast<double>(bits);
    for (int precision : {kSingleFieldPrecision, kDoubleFieldPrecision})
      if (std::string problem = CheckOne(value, precision); !problem.empty()) return problem;
  }
  return {};
}
