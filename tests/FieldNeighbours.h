#pragma once

#include "form/CalculatorQuantity.h"
#include "form/ParseFieldNumber.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

// The neighbours of a value on a field's grid, found from decimal texts and the
// field's own reading, independently of the solvers' numbering of that grid.
namespace field_neighbours {

// The value a field of `kind` holds after reading `text`, or nothing when it refuses it.
inline std::optional<double> HeldFromText(const std::string& text, FieldKind kind) {
  const std::optional<double> read = ParseFieldNumber(text);
  if (!read) return std::nullopt;
  return AsFieldHolds(kind, *read);
}

// The decimal `steps` units of the last of `digits` significant digits away
// from x's own `digits`-digit decimal, as a text such as "123457e-6".
inline std::string SteppedDecimal(double x, int digits, int steps) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*e", digits - 1, x);
  std::string mantissaDigits;
  const char* p = text;
  for (; *p != 'e'; ++p)
    if (*p != '.') mantissaDigits += *p;
  long long mantissa = std::stoll(mantissaDigits);
  int exponent = std::atoi(p + 1) - (digits - 1);
  long long unit = 1;
  for (int i = 1; i < digits; ++i) unit *= 10;
  mantissa += steps;
  if (mantissa >= 10 * unit) {
    mantissa /= 10;
    ++exponent;
  } else if (mantissa < unit) {
    mantissa = mantissa * 10 + 9;
    --exponent;
  }
  return std::to_string(mantissa) + "e" + std::to_string(exponent);
}

// The smallest positive value the double fields take: 2.22507385850720e-308
// lies below the smallest normal double and is refused.
inline constexpr double kSmallestPositiveDouble = 2.22507385850721e-308;
// The largest finite one: 1.79769313486232e308 reads as infinity.
inline constexpr double kLargestDouble = 1.79769313486231e308;
// The largest finite diameter: 3.40283e38 narrows to infinity.
inline constexpr float kLargestDiameter = 3.40282e38f;

// The next larger value a double field can show after x (0 or a 15-digit decimal):
// nothing past the largest finite one.
inline std::optional<double> NextLargerDoubleFieldValue(double x) {
  if (x == 0) return kSmallestPositiveDouble;
  const std::optional<double> next = HeldFromText(SteppedDecimal(x, kDoubleFieldPrecision, +1), FieldKind::kDouble);
  if (!next || std::isinf(*next)) return std::nullopt;
  return next;
}

// The next smaller value the D field can show below d: the largest single that
// some 6-digit text reads as and that lies below d. Where singles are sparser
// than 6-digit decimals that is the single of the next smaller decimal; among
// the small subnormals, where decimals are denser, it is the single just below
// d, which its own text then reads back to. Nothing below the smallest single.
inline std::optional<float> NextSmallerDiameter(float d) {
  const float below = std::nextafter(d, 0.0f);
  if (below == 0) return std::nullopt;
  const std::string belowText = SteppedDecimal(static_cast<double>(below), kSingleFieldPrecision, 0);
  if (HeldFromText(belowText, FieldKind::kSingle) == static_cast<double>(below)) return below;
  const std::optional<double> held =
      HeldFromText(SteppedDecimal(static_cast<double>(d), kSingleFieldPrecision, -1), FieldKind::kSingle);
  if (!held || *held <= 0) return std::nullopt;
  return static_cast<float>(*held);
}

}  // namespace field_neighbours
