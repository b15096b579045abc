#pragma once

#include "platform/CDialogItem.h"
#include "platform/GridHost.h"

#include <string>
#include <string_view>
#include <vector>

// An editable grid of texts (ControlKind::Grid), as a dialog's member: what
// it tells the dialog comes as WM_NOTIFY (platform/GridNotices.h). Texts are
// code page 936; widths are pixels. While the dialog has no window it does
// nothing and reads as empty.
class CGridCtrl : public CDialogItem {
public:
  int InsertColumn(int nCol, std::string_view heading, int nFormat, int nWidth, bool readOnly = false);
  int GetColumnCount() const;
  void SetColumnChoices(int nCol, std::vector<std::string> choices);
  void SetRowCount(int nRows);
  int GetRowCount() const;
  BOOL SetItemText(int nRow, int nCol, std::string_view text);
  std::string GetItemText(int nRow, int nCol) const;
  BOOL SetItemMark(int nRow, int nCol, GridMark mark);
  GridMark GetItemMark(int nRow, int nCol) const;

  GridCell GetCurrentCell() const;
  GridSelection GetSelection() const;
  void SetSelection(GridCell anchor, GridCell current);
  void SetCurrentCell(GridCell cell) { SetSelection(cell, cell); }

  BOOL IsEditing() const;
  void EndEdit(bool commit);

  GridHost* Grid() const;  // null while there is no such grid
};
