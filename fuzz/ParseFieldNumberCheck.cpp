// ParseFieldNumber against an independent reading of the field grammar, with
// std::from_chars as the reference for values.
#include "FuzzCheck.h"
#include "form/ParseFieldNumber.h"

#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsScannerSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// What the grammar makes of a text. A well-formed number with a non-zero digit
// comes in the standard spelling that std::from_chars reads ("int.frac e exp",
// exponent already capped, without the sign); its value decides the rest.
struct Expected {
  bool wellFormed = false;  // blanks, one number, blanks, nothing else
  bool startsWithZero = false;
  bool negative = false;
  std::string standard;        // empty when every mantissa digit is zero
  long long leadExponent = 0;  // power of ten of the first non-zero digit
};

Expected Read(std::string_view text) {
  Expected result;
  std::size_t i = 0;
  const std::size_t size = text.size();
  while (i < size && IsBlank(text[i])) ++i;
  result.startsWithZero = i < size && text[i] == '0';
  while (i < size && IsScannerSpace(text[i])) ++i;

  if (i < size && (text[i] == '+' || text[i] == '-')) result.negative = text[i++] == '-';
  const std::size_t intStart = i;
  while (i < size && IsDigit(text[i])) ++i;
  const std::string_view intDigits = text.substr(intStart, i - intStart);
  std::string_view fracDigits;
  if (i < size && text[i] == '.') {
    const std::size_t fracStart = i + 1;
    std::size_t j = fracStart;
    while (j < size && IsDigit(text[j])) ++j;
    fracDigits = text.substr(fracStart, j - fracStart);
    // "." alone, or a point after no digit and before none, is no mantissa.
    if (!intDigits.empty() || !fracDigits.empty()) i = j;
  }
  if (intDigits.empty() && fracDigits.empty()) return result;  // no number: zero, never "0"-led

  long long exponent = 0;
  if (i < size && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
    std::size_t j = i + 1;
    bool negativeExponent = false;
    if (j < size && (text[j] == '+' || text[j] == '-')) negativeExponent = text[j++] == '-';
    if (j < size && IsDigit(text[j])) {
      for (; j < size && IsDigit(text[j]); ++j) {
        if (exponent <= 5200) exponent = exponent * 10 + (text[j] - '0');
        if (exponent > 5200) exponent = 5201;
      }
      if (negativeExponent) exponent = -exponent;
      i = j;
    }
  }
  while (i < size && IsBlank(text[i])) ++i;
  if (i != size) return result;

  result.wellFormed = true;
  const std::string digits = std::string(intDigits) + std::string(fracDigits);
  const std::size_t firstNonZero = digits.find_first_not_of('0');
  if (firstNonZero == std::string::npos) return result;
  result.leadExponent = exponent + static_cast<long long>(intDigits.size()) - 1 - static_cast<long long>(firstNonZero);
  result.standard =
      std::string(intDigits.empty() ? "0" : intDigits) + "." + std::string(fracDigits) + "e" + std::to_string(exponent);
  return result;
}

}  // namespace

std::string CheckParseFieldNumber(std::string_view bytes) {
  const std::optional<double> got = ParseFieldNumber(bytes);
  const Expected expected = Read(bytes);
  const std::string input = "ParseFieldNumber(" + Escaped(bytes) + ")";

  if (got && std::isnan(*got)) return input + " gave a NaN " + Bits(*got);
  if (got && std::fpclassify(*got) == FP_SUBNORMAL) return input + " gave a subnormal " + Bits(*got);
  if (got && *got == 0 && std::signbit(*got)) return input + " gave -0; an accepted zero is +0";

  // Zero, whether written or from an underflow, is taken only from a "0"-led text.
  auto zero = [&](const char* why) -> std::string {
    if (!expected.startsWithZero) {
      if (got) return input + " accepted " + Bits(*got) + "; " + why + " and the text does not start with 0";
    } else if (!got || std::bit_cast<std::uint64_t>(*got) != 0) {
      return input + " should give +0: " + why + " and the text starts with 0";
    }
    return {};
  };
  if (!expected.wellFormed) {
    if (got) return input + " accepted " + Bits(*got) + "; the grammar refuses the text";
    return {};
  }
  if (expected.standard.empty()) return zero("every mantissa digit is 0");

  double magnitude = 0;
  const char* first = expected.standard.data();
  const char* last = first + expected.standard.size();
  const auto parsed = std::from_chars(first, last, magnitude);
  if (parsed.ptr != last) return input + ": the oracle's text " + expected.standard + " did not read whole";
  if (parsed.ec == std::errc::result_out_of_range) magnitude = expected.leadExponent > 0 ? HUGE_VAL : 0.0;

  const double want = expected.negative ? -magnitude : magnitude;
  if (magnitude < DBL_MIN) return zero("the value is below the normal range");
  // Just below 2^-1022 the standard scanner rounds on the subnormal grid up to
  // 2^-1022 where 53-bit rounding stays below it; either answer is taken there.
  if (magnitude == DBL_MIN && (!got || *got == 0)) return {};
  if (!got) return input + " refused; expected " + Bits(want);
  if (std::bit_cast<std::uint64_t>(*got) != std::bit_cast<std::uint64_t>(want))
    return input + " gave " + Bits(*got) + "; expected " + Bits(want) + " (" + expected.standard + ")";
  return {};
}
