#pragma once

#include "form/FieldNumberScanner.h"

// The double a scanned number stands for: the decimal value rounded to the
// nearest double (ties to even), an infinity when that reaches 2^1024, and zero
// when the value rounded to 53 significant bits lies below 2^-1022, so never a
// subnormal. A zero keeps the mantissa's sign ("-0" and "-1e-400" give -0);
// +0 when nothing was found.
double FieldNumberValue(const ScannedNumber& number);
