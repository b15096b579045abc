// Writes one calculation sheet of each kind as the program's PDF writer on Qt
// writes it (section.pdf, sizing.pdf, table.pdf with 200 rows) into the folder
// given, each beside the texts the same sheet drew on a printer in memory, in
// order, one a line and a form feed between pages (section.txt ...), for
// check-sheet-pdfs to hold against what pdftotext reads back.
#include "tests/sheet/SheetTexts.h"
#include "tests/ui/SheetTestData.h"

#include "platform/CPrintDC.h"
#include "platform/Resources.h"
#include "platform/qt/print/QtPrintJob.h"
#include "res/ProgramResources.h"
#include "ui/SheetLayout.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

bool Write(const QDir& folder, const char* name, const CalculationSheet& sheet) {
  const QString pdf = folder.filePath(QString::fromLatin1(name) + QStringLiteral(".pdf"));
  CPrintDC writer(CreateQtPdfJob(pdf));
  if (!PrintCalculationSheet(writer, sheet)) {
    std::fprintf(stderr, "write-sheets: %s.pdf was not written\n", name);
    return false;
  }
  std::ofstream texts(folder.filePath(QString::fromLatin1(name) + QStringLiteral(".txt")).toStdString(),
                      std::ios::binary);
  return WriteSheetTexts(sheet, texts);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: write-sheets FOLDER\n", stderr);
    return 2;
  }
  QGuiApplication application(argc, argv);
  AfxSetResourceSet(&ProgramResources());
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  const bool written = Write(folder, "section", WorkedExampleSheet()) &&
                       Write(folder, "sizing", WorkedExampleSizingSheet()) && Write(folder, "table", TableSheetOf(200));
  return written ? 0 : 1;
}
