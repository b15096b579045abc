#include "form/ShortFieldText.h"

#include "form/FieldDigits.h"
#include "form/FieldTextLayout.h"

#include <cstddef>
#include <cstdint>

namespace {

// Powers of ten of the first digit for which the value is normal in the field's
// format with room to spare: 1e-307 to 1e307 for a double, 1e-37 to 1e37 for a single.
constexpr std::int64_t kLargestPower[] = {307, 37};

// Longer mantissas and larger exponents are left to the conversions, so that the
// scanner's cap on exponent digits never comes into play here.
constexpr std::size_t kLongestMantissa = 64;
constexpr int kLargestExponent = 999;

}  // namespace

std::optional<FieldText> ShortFieldTextWrittenForm(const ScannedNumber& number, FieldKind kind) {
  if (!number.blanksToEnd) return std::nullopt;  // not a field's number
  if (number.integerDigits.size() + number.fractionDigits.size() > kLongestMantissa) return std::nullopt;
  if (number.exponent > kLargestExponent || number.exponent < -kLargestExponent) return std::nullopt;

  const Significand s = number.significand();
  if (s.isZero()) return std::nullopt;
  const std::int64_t largest = kLargestPower[kind == FieldKind::kSingle ? 1 : 0];
  if (s.size() > static_cast<std::size_t>(FieldPrecision(kind)) || s.power() > largest || s.power() < -largest)
    return std::nullopt;

  DecimalDigits digits;
  s.head.copy(digits.digits.data(), s.head.size());
  s.tail.copy(digits.digits.data() + s.head.size(), s.tail.size());
  digits.count = static_cast<int>(s.size());
  digits.exponent = static_cast<int>(s.power());
  return LayOutFieldText(number.negative, digits, FieldPrecision(kind));
}

std::optional<FieldText> ShortFieldTextWrittenForm(std::string_view acceptedText, FieldKind kind) {
  return ShortFieldTextWrittenForm(ScanFieldNumber(acceptedText, 0), kind);
}
