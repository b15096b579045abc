// The Win32 host's printing where no window is needed: "save as PDF" without
// the system's PDF printer (Wine has none) is unavailable before any dialog
// shows, and a job without a printer's context refuses its document.
#include "platform/CPrintDC.h"
#include "platform/DeviceCaps.h"
#include "platform/win32/print/Win32PrintJob.h"
#include "platform/win32/print/Win32PrintSystem.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(Win32Printing, SaveAsPdfIsUnavailableWithoutTheSystemsPdfPrinter) {
  if (HasPrinter(kPdfPrinterName)) GTEST_SKIP() << "this system has the PDF printer";
  Win32PrintSystem printing;
  std::unique_ptr<PrintJob> job;
  EXPECT_EQ(printing.ChoosePdfJob(nullptr, "sheet.pdf", job), PdfDestination::Unavailable);
  EXPECT_EQ(job, nullptr);
  EXPECT_EQ(CreateA4PrinterDc(kPdfPrinterName), nullptr);
}

TEST(Win32Printing, AJobWithoutAPrintersContextRefusesItsDocument) {
  CPrintDC dc(std::make_unique<Win32PrintJob>(nullptr, std::wstring()));
  EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), 0);
  EXPECT_LE(dc.StartDoc("sheet", "author"), 0);
  EXPECT_LE(dc.StartPage(), 0);
  EXPECT_LE(dc.EndDoc(), 0);
}

}  // namespace
