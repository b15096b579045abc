#pragma once

#include "platform/GridHost.h"
#include "platform/GridNotices.h"
#include "platform/Types.h"

#include <string>
#include <string_view>
#include <vector>

// What a host shows of a grid and how it reaches the dialog. The grid's cells
// keep the texts; a view only draws them and holds the editor of an edit in place.
class GridView {
public:
  virtual ~GridView() = default;
  // The cells changed from `from` row on (their texts, marks or number); -1 for the headings too.
  virtual void CellsChanged(int from) = 0;
  // The current cell or the block moved: draw it, and bring the current cell into sight.
  virtual void SelectionChanged() = 0;
  // Opens the editor over a cell with `text` (code page 936), the caret at
  // its end, offering `choices` (none for a column without them).
  virtual void OpenEditor(int row, int column, std::string_view text, const std::vector<std::string>& choices) = 0;
  virtual std::string EditorText() = 0;
  virtual void CloseEditor() = 0;
  // WM_NOTIFY to the dialog; its answer.
  virtual LRESULT Notify(NMHDR& notice) = 0;
};

// A grid's cells and the rules of its keyboard and mouse, the same on every
// host: the host feeds it the user's keys, characters and clicks and shows what
// it holds.
//
// Keys: the arrows move the current cell (Shift: the block grows from the
// anchor); Home and End go to the row's first and last cell (with Ctrl, the
// grid's); Page Up and Down move by ten rows; Enter moves down and Shift+Enter
// up; Tab right and Shift+Tab left, on to the next row's first cell, leaving
// the grid past its last cell; F2 edits the current cell in place with its text,
// Backspace with none; a character typed replaces the cell's text. In an edit
// Enter, Tab, Up and Down commit it and move on, Esc cancels it; the editor
// keeps the other keys. Esc outside an edit is the dialog's; every key the grid
// does not use is told to the dialog as GN_KEYDOWN.
class GridCells final : public GridHost {
public:
  GridCells(GridView& view, HWND handle, int id) : m_view(view), m_handle(handle), m_id(id) {}

  // GridHost
  int InsertColumn(int column, std::string_view heading, int format, int width, bool readOnly) override;
  int GetColumnCount() override;
  void SetColumnChoices(int column, std::vector<std::string> choices) override;
  void SetRowCount(int rows) override;
  int GetRowCount() override;
  bool SetCellText(int row, int column, std::string_view text) override;
  std::string GetCellText(int row, int column) override;
  bool SetCellMark(int row, int column, GridMark mark) override;
  GridMark GetCellMark(int row, int column) override;
  GridSelection GetSelection() override;
  void SetSelection(GridCell anchor, GridCell current) override;
  bool IsEditing() override;
  void EndEdit(bool commit) override;

  // The columns as a host shows them.
  struct Column {
    std::string heading;
    int format;
    int width;
    bool readOnly;
    std::vector<std::string> choices{};  // what an edit of it offers
  };
  const std::vector<Column>& Columns() const { return m_columns; }
  int RowCount() const { return static_cast<int>(m_texts.size()); }
  std::string_view Text(int row, int column) const;  // empty past the end
  GridMark Mark(int row, int column) const;
  GridCell EditedCell() const { return m_editing ? m_edited : GridCell{}; }

  enum class KeyAnswer {
    kTaken,    // the grid or its dialog (GN_KEYDOWN) handled the key
    kHosts,    // the host's own: the editor's key in an edit, else a character to type (Typed)
    kDialogs,  // the dialog manager's: Tab out of the grid, Esc, Enter with Alt, Alt+F4, F1
  };
  // What a key down would be, without doing it; and doing it.
  KeyAnswer Classify(UINT key, UINT modifiers) const;
  KeyAnswer Key(UINT key, UINT modifiers);
  // Characters typed outside an edit: an edit of the current cell starts with them.
  void Typed(std::string_view cp936);
  // The mouse on a cell: a press (with Shift, the block grows to it), a drag
  // holding the button, a double click, which edits.
  void Pressed(GridCell cell, bool shift);
  void DraggedTo(GridCell cell);
  void DoubleClicked(GridCell cell);
  // The editor lost the keyboard to something outside the grid: the edit is committed.
  void EditorLeft();

private:
  bool Holds(int row, int column) const;
  bool Editable(GridCell cell) const;
  GridCell Clamped(GridCell cell) const;
  void MoveTo(GridCell current, bool extend);
  void BeginEdit(std::string_view text);
  void Commit();
  void Cancel();
  LRESULT NotifyKey(UINT key, UINT modifiers);

  GridView& m_view;
  HWND m_handle;
  int m_id;
  std::vector<Column> m_columns;
  std::vector<std::vector<std::string>> m_texts;
  std::vector<std::vector<GridMark>> m_marks;
  GridSelection m_selection;
  bool m_editing = false;
  GridCell m_edited;
};
