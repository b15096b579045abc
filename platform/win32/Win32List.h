#pragma once

#include "platform/ListHost.h"
#include "platform/Types.h"

// A SysListView32 in report view behind a dialog's list control. The control
// reports every change of a row's state itself (LVN_ITEMCHANGED, the focus's
// too); what the framework's lists promise beyond it is done here: taking a
// selection away is a change of its own, also when the rows go.
class Win32List final : public ListHost {
public:
  // Sets what the template cannot say (full-row selection is an extended
  // style, set by message) and lets Enter reach the list, which answers it
  // with NM_RETURN, ahead of the dialog's default button.
  explicit Win32List(HWND list);
  ~Win32List() override;
  Win32List(const Win32List&) = delete;
  Win32List& operator=(const Win32List&) = delete;

  HWND Handle() const { return m_list; }

  // ListHost
  int InsertColumn(int column, std::string_view heading, int format, int width) override;
  bool DeleteColumn(int column) override;
  int InsertItem(int row, std::string_view text) override;
  bool SetItemText(int row, int column, std::string_view text) override;
  void DeleteAllItems() override;
  int GetSelectedItem() override;
  void SelectItem(int row) override;

private:
  static LRESULT CALLBACK ListProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                        DWORD_PTR data);
  int RowCount() const;
  int ColumnCount() const;
  void SetState(int row, UINT state, UINT mask);

  HWND m_list;
};
