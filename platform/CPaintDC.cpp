#include "platform/CPaintDC.h"

#include "platform/CWnd.h"
#include "platform/ControlHost.h"
#include "platform/Exceptions.h"

CPaintDC::CPaintDC(CWnd* pWnd) : CDC(pWnd, nullptr) {
  ControlHost* host = pWnd != nullptr ? pWnd->GetHost() : nullptr;
  if (host != nullptr) m_hDC = host->BeginPaint();
  if (m_hDC == nullptr) throw CResourceException();
}

CPaintDC::~CPaintDC() {
  if (ControlHost* host = m_pWnd->GetHost()) host->EndPaint(m_hDC);
}
