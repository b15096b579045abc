// The Win32 host's printing under Wine: "save as PDF" without the system's PDF
// printer (Wine has none) is unavailable before any dialog shows; a job
// without a printer's context refuses its document; the system's print
// dialog, its OK pressed as a user would, gives a job on the chosen printer's
// A4 page at its resolution, with the pages chosen.
#include "platform/CPrintDC.h"
#include "platform/DeviceCaps.h"
#include "platform/win32/print/Win32PrintJob.h"
#include "platform/win32/print/Win32PrintSystem.h"

#include "tests/sheet/WineFilePrinter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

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

// The first shown dialog of this process whose printer list has a printer in it.
HWND ShownPrintDialog() {
  struct Search {
    HWND found = nullptr;
  } search;
  EnumWindows(
      [](HWND window, LPARAM data) -> BOOL {
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        wchar_t kind[16] = L"";
        GetClassNameW(window, kind, 16);
        if (process != GetCurrentProcessId() || !IsWindowVisible(window) || std::wstring(kind) != L"#32770")
          return TRUE;
        reinterpret_cast<Search*>(data)->found = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

TEST(Win32Printing, ThePrintDialogGivesAJobOnTheChosenPrintersA4Page) {
  ASSERT_TRUE(InstallWineFilePrinter());
  // The user: once the dialog shows with its printer, OK.
  std::atomic<bool> pressed = false;
  std::jthread user([&](std::stop_token stop) {
    for (int i = 0; i < 200 && !stop.stop_requested(); ++i) {
      Sleep(50);
      const HWND dialog = ShownPrintDialog();
      if (dialog == nullptr) continue;
      Sleep(500);  // its printer list is filled after it shows
      pressed = PostMessageW(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0) != FALSE;
      return;
    }
  });
  Win32PrintSystem printing;
  PrintRequest range{.minPage = 1, .maxPage = 3, .fromPage = 1, .toPage = 3};
  std::unique_ptr<PrintJob> job = printing.RunPrintDialog(nullptr, range);
  user.request_stop();
  user.join();
  EXPECT_TRUE(pressed);
  ASSERT_NE(job, nullptr);
  EXPECT_EQ(job->GetDeviceCaps(LOGPIXELSX), 600);
  EXPECT_EQ(job->GetDeviceCaps(LOGPIXELSY), 600);
  // A4 from the printer's description: 595 by 842 points.
  EXPECT_EQ(job->GetDeviceCaps(PHYSICALWIDTH), 595 * 600 / 72);
  EXPECT_EQ(job->GetDeviceCaps(PHYSICALHEIGHT), 842 * 600 / 72);
  EXPECT_GT(job->GetDeviceCaps(PHYSICALOFFSETX), 0);
  EXPECT_EQ(range.fromPage, 1);  // All
  EXPECT_EQ(range.toPage, 3);
}

}  // namespace
