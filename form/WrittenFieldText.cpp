#include "form/WrittenFieldText.h"

#include <cstdint>

bool IsWrittenFieldText(const ScannedNumber& number, std::string_view text, int precision) {
  if (text == "0") return true;
  if (precision < 1 || precision > 15) return false;

  // Spelled as written: the whole text, no sign but "-", digits before the
  // point, digits after it ending in one that is not zero, no exponent part.
  if (!number.found || number.begin != 0 || number.end != text.size() || number.plus || number.exponentPart)
    return false;
  const std::string_view integer = number.integerDigits, fraction = number.fractionDigits;
  if (integer.empty()) return false;
  if (number.point && (fraction.empty() || fraction.back() == '0')) return false;
  if (integer[0] == '0' && (integer.size() != 1 || fraction.empty())) return false;  // "0." then digits

  const Significand s = number.significand();
  const std::int64_t p = precision;
  return !s.isZero() && static_cast<std::int64_t>(s.size()) <= p && s.power() >= -4 && s.power() < p;
}

bool IsWrittenFieldText(std::string_view text, int precision) {
  return IsWrittenFieldText(ScanFieldNumber(text, 0), text, precision);
}
