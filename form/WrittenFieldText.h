#pragma once

#include "form/FieldNumberScanner.h"

#include <string_view>

// Whether `text` is already in the form FormatFieldNumber writes: "0", or an
// optional "-" and a plain decimal with at most `precision` (1 to 15)
// significant digits, no leading zeros, no zeros at the end of a fraction, and
// a first digit worth 10^-4 to 10^(precision - 1). Such a text is its own
// written form for the double nearest to it and, for a precision up to 6, for
// the single precision number nearest to that double: either lies well within
// half a unit of the text's last digit, so both rounding stages give the text's
// digits back. Lets a caller that holds the text skip the formatting.
bool IsWrittenFieldText(std::string_view text, int precision);

// The same, with `number` what the scanner read from the start of `text`.
bool IsWrittenFieldText(const ScannedNumber& number, std::string_view text, int precision);
