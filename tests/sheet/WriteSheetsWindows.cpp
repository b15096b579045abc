// Prints one calculation sheet of each kind through the Win32 host's printing
// (the printer's device context, GDI's text and lines) to Wine's PostScript
// driver, which writes section.ps, sizing.ps and table.ps into the folder given
// (a Windows path); beside each, the texts the same sheet drew on a printer in
// memory (section.txt ...), as write-sheets writes them on Linux. The printer
// is made here, in the prefix the program runs in (WineFilePrinter.h).
#include "tests/sheet/SheetTexts.h"
#include "tests/ui/SheetTestData.h"

#include "base/windows/Utf16.h"
#include "platform/CPrintDC.h"
#include "platform/Resources.h"
#include "platform/win32/print/Win32PrintJob.h"
#include "platform/win32/print/Win32PrintSystem.h"
#include "res/ProgramResources.h"
#include "tests/sheet/WineFilePrinter.h"
#include "ui/SheetLayout.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace {

bool Write(const std::wstring& folder, const char* name, const CalculationSheet& sheet) {
  const std::wstring base = folder + L"\\" + Utf8ToUtf16(name);
  CPrintDC printer(std::make_unique<Win32PrintJob>(CreateA4PrinterDc(kWineFilePrinter), base + L".ps"));
  if (!PrintCalculationSheet(printer, sheet)) {
    std::fprintf(stderr, "write-sheets: %s.ps was not written\n", name);
    return false;
  }
  std::ofstream texts((base + L".txt").c_str(), std::ios::binary);
  return WriteSheetTexts(sheet, texts);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: write-sheets FOLDER\n", stderr);
    return 2;
  }
  AfxSetResourceSet(&ProgramResources());
  if (!InstallWineFilePrinter()) {
    std::fputs("write-sheets: the file printer could not be made\n", stderr);
    return 1;
  }
  const std::wstring folder = Utf8ToUtf16(argv[1]);
  const bool written = Write(folder, "section", WorkedExampleSheet()) &&
                       Write(folder, "sizing", WorkedExampleSizingSheet()) && Write(folder, "table", TableSheetOf(200));
  return written ? 0 : 1;
}
