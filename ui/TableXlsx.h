#pragma once

#include "ui/HydraulicTable.h"

#include <string>
#include <string_view>

// Whether this build writes .xlsx workbooks (libxlsxwriter; the Windows build
// has none, and offers CSV alone).
bool TableXlsxAvailable();

// Writes the table as a workbook at `utf8Path`: one sheet, the headings, a
// row a section, then the totals; every number a number, formatted to show
// the digits the window shows. False, with `problem` in one line, when it
// cannot be written.
bool WriteTableXlsx(const HydraulicTable& table, std::string_view utf8Path, std::string& problem);

// The spreadsheet number format that shows `shown` (a text in the calculator's
// number form) with its digits: "0" for an integer, "0.000" for three decimals,
// "0.00E+00" for an exponent form with two decimals. Empty for no number.
std::string ShownDigitsFormat(std::string_view shown);
