#include "platform/CGridCtrl.h"

#include "platform/DialogHost.h"

#include <utility>

GridHost* CGridCtrl::Grid() const {
  HWND control = Handle();
  return control != nullptr ? Host()->Grid(control) : nullptr;
}

int CGridCtrl::InsertColumn(int nCol, std::string_view heading, int nFormat, int nWidth, bool readOnly) {
  GridHost* grid = Grid();
  return grid != nullptr ? grid->InsertColumn(nCol, heading, nFormat, nWidth, readOnly) : -1;
}

int CGridCtrl::GetColumnCount() const {
  GridHost* grid = Grid();
  return grid != nullptr ? grid->GetColumnCount() : 0;
}

void CGridCtrl::SetColumnChoices(int nCol, std::vector<std::string> choices) {
  if (GridHost* grid = Grid()) grid->SetColumnChoices(nCol, std::move(choices));
}

void CGridCtrl::SetRowCount(int nRows) {
  if (GridHost* grid = Grid()) grid->SetRowCount(nRows);
}

int CGridCtrl::GetRowCount() const {
  GridHost* grid = Grid();
  return grid != nullptr ? grid->GetRowCount() : 0;
}

BOOL CGridCtrl::SetItemText(int nRow, int nCol, std::string_view text) {
  GridHost* grid = Grid();
  return grid != nullptr && grid->SetCellText(nRow, nCol, text) ? TRUE : FALSE;
}

std::string CGridCtrl::GetItemText(int nRow, int nCol) const {
  GridHost* grid = Grid();
  return grid != nullptr ? grid->GetCellText(nRow, nCol) : std::string();
}

BOOL CGridCtrl::SetItemMark(int nRow, int nCol, GridMark mark) {
  GridHost* grid = Grid();
  return grid != nullptr && grid->SetCellMark(nRow, nCol, mark) ? TRUE : FALSE;
}

GridMark CGridCtrl::GetItemMark(int nRow, int nCol) const {
  GridHost* grid = Grid();
  return grid != nullptr ? grid->GetCellMark(nRow, nCol) : GridMark::kNone;
}

GridCell CGridCtrl::GetCurrentCell() const { return GetSelection().current; }

GridSelection CGridCtrl::GetSelection() const {
  GridHost* grid = Grid();
  return grid != nullptr ? grid->GetSelection() : GridSelection{};
}

void CGridCtrl::SetSelection(GridCell anchor, GridCell current) {
  if (GridHost* grid = Grid()) grid->SetSelection(anchor, current);
}

BOOL CGridCtrl::IsEditing() const {
  GridHost* grid = Grid();
  return grid != nullptr && grid->IsEditing() ? TRUE : FALSE;
}

void CGridCtrl::EndEdit(bool commit) {
  if (GridHost* grid = Grid()) grid->EndEdit(commit);
}
