#include "platform/CListCtrl.h"

#include "platform/DialogHost.h"
#include "platform/ListHost.h"

ListHost* CListCtrl::List() const {
  HWND control = Handle();
  return control != nullptr ? Host()->List(control) : nullptr;
}

int CListCtrl::InsertColumn(int nCol, std::string_view heading, int nFormat, int nWidth) {
  ListHost* list = List();
  return list != nullptr ? list->InsertColumn(nCol, heading, nFormat, nWidth) : -1;
}

BOOL CListCtrl::DeleteColumn(int nCol) {
  ListHost* list = List();
  return list != nullptr && list->DeleteColumn(nCol) ? TRUE : FALSE;
}

int CListCtrl::InsertItem(int nItem, std::string_view text) {
  ListHost* list = List();
  return list != nullptr ? list->InsertItem(nItem, text) : -1;
}

BOOL CListCtrl::SetItemText(int nItem, int nSubItem, std::string_view text) {
  ListHost* list = List();
  return list != nullptr && list->SetItemText(nItem, nSubItem, text) ? TRUE : FALSE;
}

BOOL CListCtrl::DeleteAllItems() {
  ListHost* list = List();
  if (list == nullptr) return FALSE;
  list->DeleteAllItems();
  return TRUE;
}

int CListCtrl::GetSelectedItem() const {
  ListHost* list = List();
  return list != nullptr ? list->GetSelectedItem() : -1;
}

void CListCtrl::SelectItem(int nItem) {
  if (ListHost* list = List()) list->SelectItem(nItem);
}
