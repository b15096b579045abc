#include "platform/CListCtrl.h"

#include "platform/ControlHost.h"

int CListCtrl::InsertColumn(int nCol, std::string_view heading, int nFormat, int nWidth) {
  HWND list = Handle();
  return list != nullptr ? Host()->InsertColumn(list, nCol, heading, nFormat, nWidth) : -1;
}

int CListCtrl::InsertItem(int nItem, std::string_view text) {
  HWND list = Handle();
  return list != nullptr ? Host()->InsertItem(list, nItem, text) : -1;
}

BOOL CListCtrl::SetItemText(int nItem, int nSubItem, std::string_view text) {
  HWND list = Handle();
  return list != nullptr && Host()->SetItemText(list, nItem, nSubItem, text) ? TRUE : FALSE;
}

BOOL CListCtrl::DeleteAllItems() {
  HWND list = Handle();
  if (list == nullptr) return FALSE;
  Host()->DeleteAllItems(list);
  return TRUE;
}

int CListCtrl::GetSelectedItem() const {
  HWND list = Handle();
  return list != nullptr ? Host()->GetSelectedItem(list) : -1;
}

void CListCtrl::SelectItem(int nItem) {
  if (HWND list = Handle()) Host()->SelectItem(list, nItem);
}
