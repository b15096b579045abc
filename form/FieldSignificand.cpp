/*
 * Drops a scanned number's leading zeros and sets the power of ten to match; the result only views
 * the scanned digits, so their text must outlive it.
 */
#include "form/FieldSignificand.h"

namespace {

std::string_view WithoutLeadingZeros(std::string_view digits) {
  const std::size_t first = digits.find_first_not_of('0');
  return first == std::string_view::npos ? std::string_view{} : digits.substr(first);
}

}  // namespace

Significand SignificandOf(const ScannedNumber& number) {
  Significand s;
  const std::string_view integer = WithoutLeadingZeros(number.integerDigits);
  if (!integer.empty()) {
    s.head = integer;
    s.tail = number.fractionDigits;
    s.exponent = static_cast<std::int64_t>(integer.size()) + number.exponent;
  } else {
    s.head = WithoutLeadingZeros(number.fractionDigits);
    const auto zeros = static_cast<std::int64_t>(number.fractionDigits.size() - s.head.size());
    // 0.0016 has fraction digits 0016: two zeros go, so the exponent is 0 - 2 and the value 0.16 x
    // 10^-2.
    s.exponent = number.exponent - zeros;
  }
  return s;
}
