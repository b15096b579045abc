#include "platform/CPrintDialog.h"

#include "platform/CWnd.h"
#include "platform/CommandIds.h"

#include <algorithm>

CPrintDialog::CPrintDialog(CWnd* pParentWnd) : m_pParentWnd(pParentWnd) {}

void CPrintDialog::SetPageRange(int nMinPage, int nMaxPage) {
  m_range.minPage = std::max(1, nMinPage);
  m_range.maxPage = std::max(m_range.minPage, nMaxPage);
  m_range.fromPage = m_range.minPage;
  m_range.toPage = m_range.maxPage;
}

int CPrintDialog::DoModal() {
  PrintSystem* system = AfxGetPrintSystem();
  if (system == nullptr) return IDCANCEL;
  PrintRequest range = m_range;
  std::unique_ptr<PrintJob> job =
      system->RunPrintDialog(m_pParentWnd != nullptr ? m_pParentWnd->GetSafeHwnd() : nullptr, range);
  if (job == nullptr) return IDCANCEL;
  // A range the dialog left outside the offered pages is clamped to them.
  range.fromPage = std::clamp(range.fromPage, m_range.minPage, m_range.maxPage);
  range.toPage = std::clamp(range.toPage, range.fromPage, m_range.maxPage);
  m_range = range;
  m_job = std::move(job);
  return IDOK;
}
