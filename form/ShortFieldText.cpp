#include "form/ShortFieldText.h"

#include "form/FieldDecimalDigits.h"
#include "form/FieldNumberScanner.h"
#include "form/FieldTextLayout.h"

namespace {

// Powers of ten of the first digit for which the value is normal in the field's
// format with room to spare: 1e-307 to 1e307 for a double, 1e-37 to 1e37 for a single.
constexpr int kLargestPower[] = {307, 37};

}  // namespace

std::optional<FieldText> ShortFieldTextWrittenForm(std::string_view acceptedText, FieldKind kind) {
  const ScannedNumber number = ScanFieldNumber(acceptedText, 0);
  if (!number.found) return std::nullopt;

  // The significant digits: `head` from the integer part, `tail` from the fraction.
  std::string_view head = number.integerDigits, tail = number.fractionDigits;
  long power = number.exponent;
  if (const std::size_t lead = head.find_first_not_of('0'); lead != std::string_view::npos) {
    head.remove_prefix(lead);
    power += static_cast<long>(head.size()) - 1;
  } else {
    const std::size_t zeros = tail.find_first_not_of('0');
    if (zeros == std::string_view::npos) return std::nullopt;  // zero
    head = {};
    tail.remove_prefix(zeros);
    power -= static_cast<long>(zeros) + 1;
  }
  tail = tail.substr(0, tail.find_last_not_of('0') + 1);  // npos + 1 is 0
  if (tail.empty()) head = head.substr(0, head.find_last_not_of('0') + 1);

  const std::size_t count = head.size() + tail.size();
  const int largest = kLargestPower[kind == FieldKind::kSingle ? 1 : 0];
  if (count > static_cast<std::size_t>(FieldPrecision(kind)) || power > largest || power < -largest)
    return std::nullopt;

  DecimalDigits digits;
  head.copy(digits.digits.data(), head.size());
  tail.copy(digits.digits.data() + head.size(), tail.size());
  digits.count = static_cast<int>(count);
  digits.exponent = static_cast<int>(power);
  return LayOutFieldText(number.negative, digits, FieldPrecision(kind));
}
