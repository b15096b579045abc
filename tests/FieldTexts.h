#pragma once

// Texts typed into a calculator field and what the field shows once the form
// has read and written it back: the form's conversions are tested on this table,
// and so is the batch tool, which writes a table's cells as the calculator would.

#include "form/CalculatorQuantity.h"

struct FieldTextCase {
  FieldKind kind;  // a double field (15 digits) or the single-precision one (6)
  const char* typed;
  const char* shown;  // nullptr when the field refuses the text
};

// clang-format off
inline constexpr FieldTextCase kFieldTexts[] = {
    // Accepted forms.
    {FieldKind::kDouble, "12.5", "12.5"}, {FieldKind::kDouble, "  3.0\t", "3"},
    {FieldKind::kDouble, "  -1.5e-3  ", "-0.0015"}, {FieldKind::kDouble, "+7", "7"},
    {FieldKind::kDouble, "-2.5", "-2.5"}, {FieldKind::kDouble, ".5", "0.5"}, {FieldKind::kDouble, "5.", "5"},
    {FieldKind::kDouble, "+.5", "0.5"}, {FieldKind::kDouble, "1.e5", "100000"},
    {FieldKind::kDouble, "-.5e-1", "-0.05"}, {FieldKind::kDouble, "1e3", "1000"}, {FieldKind::kDouble, "1E3", "1000"},
    {FieldKind::kDouble, "1d3", "1000"},
    {FieldKind::kDouble, "1D3", "1000"}, {FieldKind::kDouble, "5e+005", "500000"},
    {FieldKind::kDouble, "1e00000000000000000000000000005", "100000"},
    {FieldKind::kDouble, "0", "0"}, {FieldKind::kDouble, "00", "0"}, {FieldKind::kDouble, "0.", "0"},
    {FieldKind::kDouble, "0.000", "0"}, {FieldKind::kDouble, "0e5", "0"}, {FieldKind::kDouble, " 0", "0"},
    {FieldKind::kDouble, "0e99999", "0"}, {FieldKind::kDouble, "0.1e-400", "0"}, {FieldKind::kDouble, "\n5", "5"},
    // Refused forms.
    {FieldKind::kDouble, "-0", nullptr}, {FieldKind::kDouble, "+0", nullptr}, {FieldKind::kDouble, ".0", nullptr},
    {FieldKind::kDouble, "-0.0", nullptr}, {FieldKind::kDouble, "", nullptr},
    {FieldKind::kDouble, "   ", nullptr}, {FieldKind::kDouble, "abc", nullptr}, {FieldKind::kDouble, "inf", nullptr},
    {FieldKind::kDouble, "nan", nullptr}, {FieldKind::kDouble, ".", nullptr},
    {FieldKind::kDouble, "+", nullptr}, {FieldKind::kDouble, "-", nullptr}, {FieldKind::kDouble, "+-5", nullptr},
    {FieldKind::kDouble, ".e5", nullptr}, {FieldKind::kDouble, "0x1A", nullptr},
    {FieldKind::kDouble, "1,5", nullptr}, {FieldKind::kDouble, "1.5x", nullptr},
    {FieldKind::kDouble, "1.5 x", nullptr}, {FieldKind::kDouble, "1 2", nullptr},
    {FieldKind::kDouble, "1.2.3", nullptr}, {FieldKind::kDouble, "1.5e3.2", nullptr},
    {FieldKind::kDouble, "1e", nullptr}, {FieldKind::kDouble, "1e+", nullptr},
    {FieldKind::kDouble, "5e-", nullptr}, {FieldKind::kDouble, "1+5", nullptr}, {FieldKind::kDouble, "5\n", nullptr},
    {FieldKind::kDouble, "\n0", nullptr},
    {FieldKind::kDouble, "2.225073858507201e-308", nullptr}, {FieldKind::kDouble, "1e-310", nullptr},
    {FieldKind::kDouble, "4.9e-324", nullptr},
    {FieldKind::kDouble, "1e-400", nullptr}, {FieldKind::kDouble, "１", nullptr},
    {FieldKind::kDouble, "5\xE3\x80\x80", nullptr},
    // The range edges.
    {FieldKind::kDouble, "1e400", "1.#INF"}, {FieldKind::kDouble, "-1e400", "-1.#INF"},
    {FieldKind::kDouble, "1.7976931348623158e308", "1.79769313486232e+308"},
    {FieldKind::kDouble, "1.7976931348623159e308", "1.#INF"},
    {FieldKind::kDouble, "2.2250738585072014e-308", "2.2250738585072e-308"},
    // Written with 15 significant digits.
    {FieldKind::kDouble, "1", "1"}, {FieldKind::kDouble, "-1", "-1"}, {FieldKind::kDouble, "0.1", "0.1"},
    {FieldKind::kDouble, "100000", "100000"},
    {FieldKind::kDouble, "1000000", "1000000"}, {FieldKind::kDouble, "1234567", "1234567"},
    {FieldKind::kDouble, "123456.5", "123456.5"},
    {FieldKind::kDouble, "999999.5", "999999.5"}, {FieldKind::kDouble, "123456789012345", "123456789012345"},
    {FieldKind::kDouble, "1e15", "1e+015"},
    {FieldKind::kDouble, "1234567890123456", "1.23456789012346e+015"},
    {FieldKind::kDouble, "1234567890123445", "1.23456789012345e+015"},
    {FieldKind::kDouble, "0.0001", "0.0001"}, {FieldKind::kDouble, "0.00001", "1e-005"},
    {FieldKind::kDouble, "-0.000012345", "-1.2345e-005"},
    {FieldKind::kDouble, "0.0009765625", "0.0009765625"}, {FieldKind::kDouble, "1e100", "1e+100"},
    {FieldKind::kDouble, "1e-300", "1e-300"},
    // The single-precision field: narrowed, then written with 6 significant digits.
    {FieldKind::kSingle, "0.1", "0.1"}, {FieldKind::kSingle, "3.1415926", "3.14159"},
    {FieldKind::kSingle, "0.123456789", "0.123457"},
    {FieldKind::kSingle, "99999.95", "100000"}, {FieldKind::kSingle, "16777217", "1.67772e+007"},
    {FieldKind::kSingle, "1e39", "1.#INF"},
    {FieldKind::kSingle, "3.4028236e38", "1.#INF"}, {FieldKind::kSingle, "1e-40", "9.99995e-041"},
    {FieldKind::kSingle, "1e-46", "0"}, {FieldKind::kSingle, "-1e-46", "0"},
    {FieldKind::kSingle, "1000000", "1e+006"}, {FieldKind::kSingle, "1234567", "1.23457e+006"},
    {FieldKind::kSingle, "123456.5", "123457"},
    {FieldKind::kSingle, "999999.5", "1e+006"}, {FieldKind::kSingle, "0.0009765625", "0.000976563"},
};
// clang-format on
