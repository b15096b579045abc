#include "platform/CPrintDC.h"

#include "platform/DeviceCaps.h"
#include "platform/PaintContext.h"

#include <cmath>
#include <utility>

CPrintDC::CPrintDC(std::unique_ptr<PrintJob> job) : CDC(static_cast<PaintContext*>(nullptr)), m_job(std::move(job)) {
  if (m_job != nullptr) m_hDC = m_job->Handle();
}

CPrintDC::~CPrintDC() {
  if (m_started) AbortDoc();
}

int CPrintDC::GetDeviceCaps(int nIndex) const { return m_job != nullptr ? m_job->GetDeviceCaps(nIndex) : 0; }

int CPrintDC::MillimetresToUnitsX(double mm) const {
  return static_cast<int>(std::lround(mm / 25.4 * GetDeviceCaps(LOGPIXELSX))) - GetDeviceCaps(PHYSICALOFFSETX);
}

int CPrintDC::MillimetresToUnitsY(double mm) const {
  return static_cast<int>(std::lround(mm / 25.4 * GetDeviceCaps(LOGPIXELSY))) - GetDeviceCaps(PHYSICALOFFSETY);
}

int CPrintDC::StartDoc(std::string_view title, std::string_view author) {
  if (m_job == nullptr || m_started) return -1;
  if (!m_job->StartDoc(title, author)) return -1;
  m_started = true;
  return 1;
}

int CPrintDC::StartPage() {
  if (!m_started || m_pContext != nullptr) return -1;
  m_pContext = m_job->StartPage();
  if (m_pContext == nullptr) return -1;
  // A font selected on an earlier page holds on this one too.
  if (const CFont* font = SelectedFont()) m_pContext->SelectFont(*font);
  return 1;
}

int CPrintDC::EndPage() {
  if (m_pContext == nullptr) return -1;
  m_pContext = nullptr;
  return m_job->EndPage() ? 1 : -1;
}

int CPrintDC::EndDoc() {
  if (!m_started) return -1;
  if (m_pContext != nullptr && EndPage() <= 0) return AbortDoc();
  m_started = false;
  return m_job->EndDoc() ? 1 : -1;
}

int CPrintDC::AbortDoc() {
  if (!m_started) return -1;
  m_pContext = nullptr;
  m_started = false;
  m_job->AbortDoc();
  return 1;
}
