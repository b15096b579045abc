#pragma once

#include "platform/PrintJob.h"
#include "platform/PrintSystem.h"

#include <memory>
#include <string_view>
#include <utility>

class CWnd;

// The system's own print dialog: the printer, the copies and the pages to
// print. After IDOK the job on the chosen printer is the caller's to take.
class CPrintDialog {
public:
  explicit CPrintDialog(CWnd* pParentWnd = nullptr);

  // Offers pages `nMinPage` to `nMaxPage`, all of them chosen to start with.
  void SetPageRange(int nMinPage, int nMaxPage);
  // The document's name as the dialog may show it (code page 936).
  void SetDocumentName(std::string_view name) { m_range.documentName = name; }

  // IDOK with a printer chosen; IDCANCEL when the user cancels, or when no
  // print system is installed or it has no printer.
  int DoModal();

  int GetFromPage() const { return m_range.fromPage; }
  int GetToPage() const { return m_range.toPage; }
  std::unique_ptr<PrintJob> TakePrinterJob() { return std::move(m_job); }

private:
  CWnd* m_pParentWnd;
  PrintRequest m_range;
  std::unique_ptr<PrintJob> m_job;
};
