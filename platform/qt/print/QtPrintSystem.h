#pragma once

#include "platform/PrintSystem.h"

// Printing on Qt: the toolkit's print dialog over the system's printers
// (CUPS), and "save as PDF" through the toolkit's file dialog and PDF writer.
class QtPrintSystem final : public PrintSystem {
public:
  std::unique_ptr<PrintJob> RunPrintDialog(HWND owner, PrintRequest& range) override;
  PdfDestination ChoosePdfJob(HWND owner, std::string_view suggestedName, std::unique_ptr<PrintJob>& job) override;
};
