#include "platform/CPaintDC.h"

#include "platform/CWnd.h"
#include "platform/DialogHost.h"
#include "platform/Exceptions.h"

CPaintDC::CPaintDC(CWnd* pWnd) : CDC(pWnd, nullptr) {
  DialogHost* host = pWnd != nullptr ? pWnd->GetHost() : nullptr;
  if (host != nullptr) m_hDC = host->BeginPaint();
  if (m_hDC == nullptr) throw CResourceException();
}

CPaintDC::~CPaintDC() {
  if (DialogHost* host = m_pWnd->GetHost()) host->EndPaint(m_hDC);
}
