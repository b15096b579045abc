#pragma once

#include "platform/PrintSystem.h"

#include <memory>
#include <string>

// Printing on Windows: the system's print dialog (PrintDlgExW) and, for "save
// as PDF", the system's own "Microsoft Print to PDF" printer writing to the
// file the system's save dialog names. Without that printer there is no PDF
// writer (Unavailable), as under Wine.
class Win32PrintSystem final : public PrintSystem {
public:
  std::unique_ptr<PrintJob> RunPrintDialog(HWND owner, PrintRequest& range) override;
  PdfDestination ChoosePdfJob(HWND owner, std::string_view suggestedName, std::unique_ptr<PrintJob>& job) override;
};

// The name of the system's PDF printer.
inline constexpr wchar_t kPdfPrinterName[] = L"Microsoft Print to PDF";

// Whether a printer of that name is installed.
bool HasPrinter(const wchar_t* name);

// A device context on printer `name` for A4 portrait; null when there is none.
HDC CreateA4PrinterDc(const wchar_t* name);
