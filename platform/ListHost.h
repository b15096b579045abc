#pragma once

#include <string_view>

// A list control in report view (ControlKind::ListView) as its windowing
// layer realises it. Texts are code page 936, widths pixels. Rows and columns
// count from 0; a row or column past the end is none: nothing changes.
class ListHost {
public:
  virtual ~ListHost() = default;

  virtual int InsertColumn(int column, std::string_view heading, int format, int width) = 0;  // or -1
  // Takes the column away with its texts; the columns after it move on. False when there is no such column.
  virtual bool DeleteColumn(int column) = 0;
  virtual int InsertItem(int row, std::string_view text) = 0;  // the row's index, -1 when not inserted
  virtual bool SetItemText(int row, int column, std::string_view text) = 0;
  virtual void DeleteAllItems() = 0;
  virtual int GetSelectedItem() = 0;  // -1 when no row is selected
  // Selects `row` alone (none for -1), makes it the row the arrows move from
  // and scrolls it into view. Every row whose selection changes reports
  // LVN_ITEMCHANGED to the dialog, whoever made the change; so does the
  // selected row that DeleteAllItems takes away.
  virtual void SelectItem(int row) = 0;
};
