#pragma once

#include "platform/CPrintDC.h"
#include "platform/Cp936.h"
#include "platform/memory/MemoryPrintSystem.h"
#include "ui/SheetLayout.h"

#include <ostream>
#include <string>

// The texts `sheet` draws on a printer in memory, in order, one a line and a
// form feed between pages: what the PDF or PostScript of the same sheet is
// held against once read back as text.
inline bool WriteSheetTexts(const CalculationSheet& sheet, std::ostream& texts) {
  MemoryPrintSystem memory;
  PrintRequest range;
  CPrintDC recorder(memory.RunPrintDialog(nullptr, range));
  if (!PrintCalculationSheet(recorder, sheet)) return false;
  for (const MemoryPrintedPage& page : memory.documents.back().pages) {
    for (const std::string& text : page.Texts()) texts << Cp936ToUtf8(text) << '\n';
    texts << '\f' << '\n';
  }
  return static_cast<bool>(texts);
}
