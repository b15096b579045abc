#pragma once

#include "ui/HydraulicTable.h"
#include "ui/SheetContent.h"

class CWnd;

enum class SheetOutput { Printer, Pdf };

// The calculation sheet of `body` from a window's command: the sheet's window
// (the title's names, remembered in the profile from the last sheet, section
// "Sheet", entries "Project" and "Engineer", and the preview), then
// the system's print dialog or "save as PDF", then the pages. A printer or a
// file that refuses, or a system without a PDF writer, is told in a box.
// Returns true when the sheet was printed or written.
bool RunCalculationSheet(CWnd* pOwner, SheetBody body, SheetOutput output);

// The sheet's two items, 打印计算书 and 另存为 PDF, after a separator at the end of
// `window`'s system menu (a window of its own: the calculator's has them in its section).
void AppendSheetMenuItems(CWnd& window);

// The hydraulic calculation table's sheet: its window's own texts.
TableSheet TableSheetOf(const HydraulicTable& table);

// Today's date as the sheet's title shows it: "2027-01-03".
std::string SheetDate();
