#include "platform/CDialogItem.h"

#include "platform/CWnd.h"
#include "platform/DialogHost.h"

void CDialogItem::Attach(CWnd* pDialog, int nID) {
  m_pDialog = pDialog;
  m_nID = nID;
}

DialogHost* CDialogItem::Host() const { return m_pDialog != nullptr ? m_pDialog->GetHost() : nullptr; }

HWND CDialogItem::Handle() const { return m_pDialog != nullptr ? m_pDialog->GetDlgItem(m_nID) : nullptr; }

void CDialogItem::Invalidate() {
  if (HWND control = Handle()) Host()->Invalidate(control);
}
