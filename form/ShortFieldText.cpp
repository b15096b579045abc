#include "form/ShortFieldText.h"

#include "form/FieldCharClasses.h"
#include "form/FieldDigits.h"
#include "form/FieldTextLayout.h"

namespace {

// Powers of ten of the first digit for which the value is normal in the field's
// format with room to spare: 1e-307 to 1e307 for a double, 1e-37 to 1e37 for a single.
constexpr int kLargestPower[] = {307, 37};

// Longer mantissas and larger exponents are left to the conversions, so that the
// scanner's cap on exponent digits never comes into play here.
constexpr std::size_t kLongestMantissa = 64;
constexpr long kLargestExponent = 999;

// The parts of an accepted text, which is known to be blanks, a sign, digits with
// a point, an exponent and blanks: no grammar is checked here.
struct Parts {
  bool negative = false;
  std::string_view integer, fraction;
  long exponent = 0;
};

bool SplitAccepted(std::string_view text, Parts& parts) {
  std::size_t i = 0;
  auto digits = [&] {
    const std::size_t from = i;
    while (i < text.size() && IsDecimalDigit(text[i])) ++i;
    return text.substr(from, i - from);
  };
  while (i < text.size() && IsScannerSpace(text[i])) ++i;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) parts.negative = text[i++] == '-';
  parts.integer = digits();
  if (i < text.size() && text[i] == '.') {
    ++i;
    parts.fraction = digits();
  }
  if (parts.integer.size() + parts.fraction.size() > kLongestMantissa) return false;
  if (i < text.size() && IsExponentLetter(text[i])) {
    ++i;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    for (const char c : digits()) {
      parts.exponent = parts.exponent * 10 + (c - '0');
      if (parts.exponent > kLargestExponent) return false;
    }
    if (negative) parts.exponent = -parts.exponent;
  }
  return true;
}

}  // namespace

std::optional<FieldText> ShortFieldTextWrittenForm(std::string_view acceptedText, FieldKind kind) {
  Parts parts;
  if (!SplitAccepted(acceptedText, parts)) return std::nullopt;

  // The significant digits: `head` from the integer part, `tail` from the fraction.
  std::string_view head = parts.integer, tail = parts.fraction;
  long power = parts.exponent;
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
  return LayOutFieldText(parts.negative, digits, FieldPrecision(kind));
}
