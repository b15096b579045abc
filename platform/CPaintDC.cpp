#include "platform/CPaintDC.h"

#include "platform/CWnd.h"
#include "platform/ControlHost.h"
#include "platform/Exceptions.h"

CPaintDC::CPaintDC(CWnd* pWnd) : m_pWnd(pWnd), m_hDC(nullptr) {
  ControlHost* host = pWnd != nullptr ? pWnd->GetHost() : nullptr;
  if (host != nullptr) m_hDC = host->BeginPaint();
  if (m_hDC == nullptr) throw CResourceException();
}

CPaintDC::~CPaintDC() {
  if (ControlHost* host = m_pWnd->GetHost()) host->EndPaint(m_hDC);
}

BOOL CPaintDC::DrawIcon(int x, int y, HICON hIcon) {
  ControlHost* host = m_pWnd->GetHost();
  if (host == nullptr || hIcon == nullptr) return FALSE;
  host->DrawIcon(m_hDC, x, y, hIcon);
  return TRUE;
}
