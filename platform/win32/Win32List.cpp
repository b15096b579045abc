#include "platform/win32/Win32List.h"

#include "platform/CommonControls.h"
#include "platform/Cp936.h"

#include <string>

namespace {

constexpr UINT_PTR kSubclassId = 1;

}  // namespace

Win32List::Win32List(HWND list) : m_list(list) {
  SendMessageW(m_list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
  SetWindowSubclass(m_list, &ListProcedure, kSubclassId, 0);
}

Win32List::~Win32List() { RemoveWindowSubclass(m_list, &ListProcedure, kSubclassId); }

LRESULT CALLBACK Win32List::ListProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
  // The dialog manager gives Enter to the default button unless the control
  // with the focus asks for it; a list takes it as its own, and tells its
  // dialog with NM_RETURN here, since not every list view does.
  switch (message) {
    case WM_GETDLGCODE: {
      const auto* key = reinterpret_cast<const MSG*>(lParam);
      const LRESULT code = DefSubclassProc(hwnd, message, wParam, lParam);
      if (key != nullptr && key->message == WM_KEYDOWN && key->wParam == VK_RETURN) return code | DLGC_WANTMESSAGE;
      return code;
    }
    case WM_KEYDOWN:
      if (wParam != VK_RETURN) break;
      {
        NMHDR notice{};
        notice.hwndFrom = hwnd;
        notice.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(hwnd));
        notice.code = NM_RETURN;
        SendMessageW(GetParent(hwnd), WM_NOTIFY, notice.idFrom, reinterpret_cast<LPARAM>(&notice));
      }
      return 0;
    case WM_CHAR:
      if (wParam == L'\r') return 0;  // the Enter just answered
      break;
    default: break;
  }
  return DefSubclassProc(hwnd, message, wParam, lParam);
}

int Win32List::RowCount() const { return static_cast<int>(SendMessageW(m_list, LVM_GETITEMCOUNT, 0, 0)); }

int Win32List::ColumnCount() const {
  const auto header = reinterpret_cast<HWND>(SendMessageW(m_list, LVM_GETHEADER, 0, 0));
  return header != nullptr ? static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0)) : 0;
}

int Win32List::InsertColumn(int column, std::string_view heading, int format, int width) {
  if (column < 0) return -1;
  std::wstring text = Cp936ToUtf16(heading);
  LVCOLUMNW item{};
  item.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT;
  item.fmt = format;
  item.cx = width;
  item.pszText = text.data();
  return static_cast<int>(
      SendMessageW(m_list, LVM_INSERTCOLUMNW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&item)));
}

bool Win32List::DeleteColumn(int column) {
  if (column < 0 || column >= ColumnCount()) return false;
  return SendMessageW(m_list, LVM_DELETECOLUMN, static_cast<WPARAM>(column), 0) != FALSE;
}

int Win32List::InsertItem(int row, std::string_view text) {
  if (row < 0 || ColumnCount() == 0) return -1;
  std::wstring wide = Cp936ToUtf16(text);
  LVITEMW item{};
  item.mask = LVIF_TEXT;
  item.iItem = row;
  item.pszText = wide.data();
  return static_cast<int>(SendMessageW(m_list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
}

bool Win32List::SetItemText(int row, int column, std::string_view text) {
  if (row < 0 || row >= RowCount() || column < 0 || column >= ColumnCount()) return false;
  std::wstring wide = Cp936ToUtf16(text);
  LVITEMW item{};
  item.iSubItem = column;
  item.pszText = wide.data();
  return SendMessageW(m_list, LVM_SETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item)) != 0;
}

void Win32List::SetState(int row, UINT state, UINT mask) {
  LVITEMW item{};
  item.stateMask = mask;
  item.state = state;
  SendMessageW(m_list, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
}

void Win32List::DeleteAllItems() {
  // The control deletes rows without a word about their selection.
  SelectItem(-1);
  SendMessageW(m_list, LVM_DELETEALLITEMS, 0, 0);
}

int Win32List::GetSelectedItem() {
  return static_cast<int>(SendMessageW(m_list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

void Win32List::SelectItem(int row) {
  if (row < 0 || row >= RowCount()) row = -1;
  const int previous = GetSelectedItem();
  if (row == previous) return;
  // The old row first, so the changes come in the order a user's click gives them.
  if (previous >= 0) SetState(previous, 0, LVIS_SELECTED);
  if (row < 0) return;
  SetState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  SendMessageW(m_list, LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE);
}
