#pragma once

#include "form/CalculatorQuantity.h"
#include "form/FieldNumberScanner.h"
#include "form/FormatFieldNumber.h"

#include <optional>
#include <string_view>

// The written form of an accepted field text, taken from the text's own digits
// when it has at most the field's precision of significant digits and lies well
// inside the field's normal range, whatever its spelling ("1.6e0", "0016.00",
// "2D-3"). The double nearest to such a text, and the single nearest to that,
// lie well within half a unit of its last digit, so FormatFieldNumber's two
// rounding stages would give those digits back: the same text, without the
// conversions. Empty for any other text (zero included); format the value then.
std::optional<FieldText> ShortFieldTextWrittenForm(const ScannedNumber& number, FieldKind kind);

// The same for a text not yet scanned.
std::optional<FieldText> ShortFieldTextWrittenForm(std::string_view acceptedText, FieldKind kind);
