#pragma once

#include "platform/CDialogItem.h"

#include <string_view>

class ListHost;

// A list control in report view (ControlKind::ListView), as a dialog's member.
// Texts are code page 936; widths are pixels.
class CListCtrl : public CDialogItem {
public:
  int InsertColumn(int nCol, std::string_view heading, int nFormat, int nWidth);  // the column, or -1
  BOOL DeleteColumn(int nCol);
  int InsertItem(int nItem, std::string_view text);  // the new row's index, or -1
  BOOL SetItemText(int nItem, int nSubItem, std::string_view text);
  BOOL DeleteAllItems();

  // The one selected row, or -1; selecting -1 clears the selection.
  int GetSelectedItem() const;
  void SelectItem(int nItem);

private:
  ListHost* List() const;  // null while there is no such list
};
