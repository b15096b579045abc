#pragma once

#include "form/FieldDigits.h"
#include "form/FormatFieldNumber.h"

// Writes digits already reduced to at most `precision` significant digits the
// way "%.*g" does, with a three-digit exponent: exponential form when the power
// of ten of the first digit is below -4 or at least `precision`, plain form
// otherwise; no zeros at the end of the fraction, no lone point.
FieldText LayOutFieldText(bool negative, const DecimalDigits& digits, int precision);
