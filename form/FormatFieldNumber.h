#pragma once

#include "form/CalculatorQuantity.h"
#include "form/FieldText.h"

// The text of `value` with `precision` significant digits ("%.*g" with three-digit
// exponents, "0" for both zeros, and "1.#INF", "-1.#IND", "1.#QNAN", "1.#SNAN"
// forms for the special values). Precisions outside 1 to 17 count as the
// nearer end of that range.
FieldText FormatFieldNumber(double value, int precision);
