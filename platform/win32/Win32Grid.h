#pragma once

#include "platform/GridCells.h"
#include "platform/Types.h"

#include <memory>
#include <string>

// The framework's grid on Win32: a window class of its own ("FrameworkGrid"),
// which the dialog manager makes from a template's Grid item. The window owns
// its cells (platform/GridCells.h), draws them with GDI in the dialog's font,
// scrolls by rows and edits in place with an edit control over the cell.
class Win32Grid final : public GridView {
public:
  static constexpr const wchar_t* kClassName = L"FrameworkGrid";
  // Registers the class once for the process; a dialog holding a grid needs it first.
  static void Register();
  // The grid of `window`; null when it is no grid of this class.
  static Win32Grid* FromHandle(HWND window);

  explicit Win32Grid(HWND window);
  ~Win32Grid() override;
  Win32Grid(const Win32Grid&) = delete;
  Win32Grid& operator=(const Win32Grid&) = delete;

  GridCells& Cells() { return *m_cells; }
  HWND Editor() const { return m_editor; }
  // Where a cell lies in the window's client pixels, scrolled into view first.
  RECT CellRect(int row, int column);

  void CellsChanged(int from) override;
  void SelectionChanged() override;
  void OpenEditor(int row, int column, std::string_view text, const std::vector<std::string>& choices) override;
  HWND EditorCombo() const { return m_combo; }  // the drop-down an edit of a column with choices is in; else null
  std::string EditorText() override;
  void CloseEditor() override;
  LRESULT Notify(NMHDR& notice) override;

private:
  static LRESULT CALLBACK WindowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK EditorProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Receive(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT EditorReceives(UINT message, WPARAM wParam, LPARAM lParam);

  int RowHeight() const;
  int HeaderHeight() const { return RowHeight(); }
  int VisibleRows() const;
  GridCell CellAt(int x, int y) const;
  int ColumnLeft(int column) const;
  void Paint();
  void UpdateScrollBar();
  void ScrollTo(int top);
  void EnsureVisible(int row);
  void TabOut(bool backwards);

  HWND m_window;
  HWND m_editor = nullptr;  // the edit control that takes the keys
  HWND m_combo = nullptr;   // the drop-down around it, for a column with choices
  WNDPROC m_editorProcedure = nullptr;
  HFONT m_font = nullptr;
  int m_top = 0;  // the first row in view
  std::unique_ptr<GridCells> m_cells;
};
