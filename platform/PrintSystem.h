#pragma once

#include "platform/PrintJob.h"
#include "platform/Types.h"

#include <memory>
#include <string>
#include <string_view>

// What a print dialog is asked: the document's name (code page 936; a printer
// that prints to a file offers it as the file's), the pages it offers and the
// range the user chose, 1-based.
struct PrintRequest {
  std::string documentName = {};
  int minPage = 1;
  int maxPage = 1;
  int fromPage = 1;
  int toPage = 1;
};

// Where "save as PDF" stands after asking the user.
enum class PdfDestination {
  Chosen,       // a job writes the file
  Cancelled,    // the user chose none
  Unavailable,  // the system has no way to write one (the caller says so)
};

// What the framework asks of the desktop to print: the system's print dialog
// and its PDF writer. A host installs its own (AfxSetPrintSystem); tests
// install a recording one.
class PrintSystem {
public:
  virtual ~PrintSystem() = default;

  // The system's print dialog, modal to `owner`: a job on the printer the user
  // chose, with `range` as the dialog left it; null when the user cancels or
  // there is no printer (the dialog itself says so).
  virtual std::unique_ptr<PrintJob> RunPrintDialog(HWND owner, PrintRequest& range) = 0;

  // "Save as PDF", modal to `owner`: asks where, offering `suggestedName`
  // (UTF-8), and gives the job that writes there.
  virtual PdfDestination ChoosePdfJob(HWND owner, std::string_view suggestedName, std::unique_ptr<PrintJob>& job) = 0;
};

PrintSystem* AfxGetPrintSystem();
void AfxSetPrintSystem(PrintSystem* system);
