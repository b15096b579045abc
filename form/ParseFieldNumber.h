#pragma once

#include "form/CalculatorQuantity.h"
#include "form/FormatFieldNumber.h"
#include "numeric/StrictFloatingPoint.h"

#include <cmath>
#include <optional>
#include <string_view>

// ParseFieldNumber's reading with a refusal given as a NaN, which no accepted
// text gives: so the answer comes back in one register.
double FieldNumberOrNaN(std::string_view text);

// The number a calculator field's text stands for, or nothing when the field
// refuses the text. The text is code page 936 bytes; it is looked at whole.
// An accepted value is finite or an infinity, never a NaN or a subnormal.
inline std::optional<double> ParseFieldNumber(std::string_view text) {
  const double value = FieldNumberOrNaN(text);
  if (std::isnan(value)) return std::nullopt;
  return value;
}

// ParseFieldNumber for a caller that writes the text back as a field of `kind`
// shows it: false when refused; else the value, and in `shown` the bytes of
// FormatFieldNumber(AsFieldHolds(kind, value), FieldPrecision(kind)), which are
// `text` itself when it is already in that form and are otherwise made in
// `storage`. The text is read once for both.
bool ParseShownFieldNumber(std::string_view text, FieldKind kind, double& value, std::string_view& shown,
                           FieldText& storage);
