#include "form/WrittenFieldText.h"

#include "form/FieldCharClasses.h"

#include <cstddef>

bool IsWrittenFieldText(std::string_view text, int precision) {
  if (text == "0") return true;
  if (precision < 1 || precision > 15) return false;
  const auto limit = static_cast<std::size_t>(precision);

  std::size_t i = !text.empty() && text[0] == '-' ? 1 : 0;
  const std::size_t integerBegin = i;
  while (i < text.size() && IsDecimalDigit(text[i])) ++i;
  const std::size_t integerDigits = i - integerBegin;
  if (integerDigits == 0) return false;

  std::size_t fractionDigits = 0;
  if (i < text.size()) {
    if (text[i] != '.') return false;
    const std::size_t fractionBegin = ++i;
    while (i < text.size() && IsDecimalDigit(text[i])) ++i;
    fractionDigits = i - fractionBegin;
    // Something other than digits after the point, or no digit, or a zero at the end.
    if (i != text.size() || fractionDigits == 0 || text.back() == '0') return false;
  }

  if (text[integerBegin] != '0') return integerDigits + fractionDigits <= limit;

  // "0.", then up to three zeros (a first digit worth 10^-4 at least), then the digits.
  if (integerDigits != 1 || fractionDigits == 0) return false;
  std::size_t zeros = 0;
  while (text[integerBegin + 2 + zeros] == '0') ++zeros;
  return zeros <= 3 && fractionDigits - zeros <= limit;
}
