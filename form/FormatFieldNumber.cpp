#include "form/FormatFieldNumber.h"

#include "form/FieldDigits.h"
#include "form/FieldTextLayout.h"
#include "numeric/IeeeDouble.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace {

FieldText TextOf(std::string_view chars) {
  FieldText text;
  text.append(chars);
  return text;
}

FieldText SpecialText(double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  const bool negative = (bits & kSignBit) != 0;
  if (std::isinf(value)) return TextOf(negative ? "-1.#INF" : "1.#INF");
  if (bits == kDefaultNaNBits) return TextOf("-1.#IND");
  if ((bits & kQuietBit) != 0) return TextOf(negative ? "-1.#QNAN" : "1.#QNAN");
  return TextOf(negative ? "-1.#SNAN" : "1.#SNAN");
}

}  // namespace

FieldText FormatFieldNumber(double value, int precision) {
  if (value == 0.0) return TextOf("0");
  if (!std::isfinite(value)) return SpecialText(value);
  precision = std::clamp(precision, 1, 17);
  const DecimalDigits digits = FieldDigits(std::fabs(value), precision);
  return LayOutFieldText(std::signbit(value), digits, precision);
}
