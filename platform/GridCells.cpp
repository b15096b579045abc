#include "platform/GridCells.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace {

std::size_t At(int index) { return static_cast<std::size_t>(index); }

// A key that types a character when neither Ctrl nor Alt is held: letters,
// digits, the space, the numeric keypad's and the punctuation keys.
bool TypesACharacter(UINT key) {
  return key == 0x20 || (key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z') || (key >= 0x60 && key <= 0x6F) ||
         (key >= 0xBA && key <= 0xE2);
}

// Shift, Ctrl, Alt (either side), the Windows keys, Caps Lock and Num Lock on
// their own: held for another key, never a key of the grid's.
bool IsAModifier(UINT key) {
  return (key >= 0x10 && key <= 0x12) || (key >= 0xA0 && key <= 0xA5) || key == 0x5B || key == 0x5C || key == 0x14 ||
         key == 0x90 || key == 0x91;
}

constexpr int kPageRows = 10;

}  // namespace

bool GridCells::Holds(int row, int column) const {
  return row >= 0 && At(row) < m_texts.size() && column >= 0 && At(column) < m_columns.size();
}

bool GridCells::Editable(GridCell cell) const {
  return Holds(cell.row, cell.column) && !m_columns[At(cell.column)].readOnly;
}

std::string_view GridCells::Text(int row, int column) const {
  return Holds(row, column) ? std::string_view(m_texts[At(row)][At(column)]) : std::string_view();
}

GridMark GridCells::Mark(int row, int column) const {
  return Holds(row, column) ? m_marks[At(row)][At(column)] : GridMark::kNone;
}

int GridCells::InsertColumn(int column, std::string_view heading, int format, int width, bool readOnly) {
  if (column < 0) return -1;
  if (m_editing) Cancel();
  const auto at = static_cast<std::ptrdiff_t>(std::min(At(column), m_columns.size()));
  m_columns.insert(m_columns.begin() + at, {std::string(heading), format, width, readOnly});
  for (auto& row : m_texts) row.insert(row.begin() + at, std::string());
  for (auto& row : m_marks) row.insert(row.begin() + at, GridMark::kNone);
  m_view.CellsChanged(-1);
  if (!m_texts.empty() && m_selection.current.row < 0) MoveTo({0, 0}, false);
  return static_cast<int>(at);
}

int GridCells::GetColumnCount() { return static_cast<int>(m_columns.size()); }

void GridCells::SetColumnChoices(int column, std::vector<std::string> choices) {
  if (column >= 0 && At(column) < m_columns.size()) m_columns[At(column)].choices = std::move(choices);
}

void GridCells::SetRowCount(int rows) {
  rows = std::max(rows, 0);
  if (At(rows) == m_texts.size()) return;
  if (m_editing && m_edited.row >= rows) Cancel();
  const std::size_t from = std::min(m_texts.size(), At(rows));
  m_texts.resize(At(rows), std::vector<std::string>(m_columns.size()));
  m_marks.resize(At(rows), std::vector<GridMark>(m_columns.size(), GridMark::kNone));
  m_view.CellsChanged(static_cast<int>(from));
  if (rows == 0 || m_columns.empty()) {
    if (m_selection != GridSelection{}) {
      m_selection = {};
      m_view.SelectionChanged();
      NMGRID notice{{m_handle, static_cast<UINT>(m_id), GN_SELCHANGED}, -1, -1};
      m_view.Notify(notice.hdr);
    }
  } else if (m_selection.current.row < 0) {
    MoveTo({0, 0}, false);
  } else if (m_selection.current.row >= rows || m_selection.anchor.row >= rows) {
    const GridCell anchor = Clamped(m_selection.anchor);
    MoveTo(anchor, false);
    MoveTo(Clamped(m_selection.current), true);
  }
}

int GridCells::GetRowCount() { return static_cast<int>(m_texts.size()); }

bool GridCells::SetCellText(int row, int column, std::string_view text) {
  if (!Holds(row, column)) return false;
  std::string& cell = m_texts[At(row)][At(column)];
  if (cell != text) {
    cell = text;
    m_view.CellsChanged(row);
  }
  return true;
}

std::string GridCells::GetCellText(int row, int column) { return std::string(Text(row, column)); }

bool GridCells::SetCellMark(int row, int column, GridMark mark) {
  if (!Holds(row, column)) return false;
  GridMark& cell = m_marks[At(row)][At(column)];
  if (cell != mark) {
    cell = mark;
    m_view.CellsChanged(row);
  }
  return true;
}

GridMark GridCells::GetCellMark(int row, int column) { return Mark(row, column); }

GridSelection GridCells::GetSelection() { return m_selection; }

GridCell GridCells::Clamped(GridCell cell) const {
  if (m_texts.empty() || m_columns.empty()) return {};
  return {std::clamp(cell.row, 0, static_cast<int>(m_texts.size()) - 1),
          std::clamp(cell.column, 0, static_cast<int>(m_columns.size()) - 1)};
}

void GridCells::SetSelection(GridCell anchor, GridCell current) {
  if (m_editing) Commit();
  const GridSelection wanted{Clamped(anchor), Clamped(current)};
  if (wanted == m_selection) {
    m_view.SelectionChanged();  // still scrolled into view
    return;
  }
  m_selection = wanted;
  m_view.SelectionChanged();
  NMGRID notice{{m_handle, static_cast<UINT>(m_id), GN_SELCHANGED}, wanted.current.row, wanted.current.column};
  m_view.Notify(notice.hdr);
}

void GridCells::MoveTo(GridCell current, bool extend) {
  current = Clamped(current);
  SetSelection(extend ? m_selection.anchor : current, current);
}

bool GridCells::IsEditing() { return m_editing; }

void GridCells::EndEdit(bool commit) {
  if (!m_editing) return;
  if (commit) Commit();
  else Cancel();
}

void GridCells::BeginEdit(std::string_view text) {
  const GridCell cell = m_selection.current;
  if (!Editable(cell)) return;
  // An edit is of the current cell alone.
  if (m_selection.anchor != cell) MoveTo(cell, false);
  m_editing = true;
  m_edited = cell;
  m_view.OpenEditor(cell.row, cell.column, text, m_columns[At(cell.column)].choices);
}

void GridCells::Commit() {
  if (!m_editing) return;
  const std::string text = m_view.EditorText();
  const GridCell cell = m_edited;
  m_editing = false;
  m_view.CloseEditor();
  NMGRIDEDIT notice{{m_handle, static_cast<UINT>(m_id), GN_ENDEDIT}, cell.row, cell.column, text.c_str(), text.size()};
  if (m_view.Notify(notice.hdr) == 0) SetCellText(cell.row, cell.column, text);
}

void GridCells::Cancel() {
  if (!m_editing) return;
  m_editing = false;
  m_view.CloseEditor();
}

void GridCells::EditorLeft() { Commit(); }

LRESULT GridCells::NotifyKey(UINT key, UINT modifiers) {
  NMGRIDKEY notice{{m_handle, static_cast<UINT>(m_id), GN_KEYDOWN}, key, modifiers};
  return m_view.Notify(notice.hdr);
}

GridCells::KeyAnswer GridCells::Classify(UINT key, UINT modifiers) const {
  const bool shift = (modifiers & kGridShift) != 0, control = (modifiers & kGridControl) != 0;
  const bool alt = (modifiers & kGridAlt) != 0;
  if (IsAModifier(key)) return KeyAnswer::kHosts;
  if (alt) return KeyAnswer::kDialogs;
  const GridCell at = m_selection.current;
  const int lastRow = static_cast<int>(m_texts.size()) - 1, lastColumn = static_cast<int>(m_columns.size()) - 1;
  if (key == VK_TAB && !control) {
    const bool atEnd =
        at.row < 0 || (shift ? at.row == 0 && at.column == 0 : at.row == lastRow && at.column == lastColumn);
    return atEnd ? KeyAnswer::kDialogs : KeyAnswer::kTaken;
  }
  if (m_editing) {
    if (control) return KeyAnswer::kHosts;
    switch (key) {
      case VK_RETURN:
      case VK_ESCAPE:
      case VK_UP:
      case VK_DOWN: return KeyAnswer::kTaken;
      default: return KeyAnswer::kHosts;
    }
  }
  if (key == VK_ESCAPE || key == 0x70 /* F1 */) return KeyAnswer::kDialogs;
  if (!control && TypesACharacter(key)) return KeyAnswer::kHosts;
  return KeyAnswer::kTaken;
}

GridCells::KeyAnswer GridCells::Key(UINT key, UINT modifiers) {
  const KeyAnswer answer = Classify(key, modifiers);
  const bool shift = (modifiers & kGridShift) != 0, control = (modifiers & kGridControl) != 0;
  const GridCell at = m_selection.current;
  const int lastRow = static_cast<int>(m_texts.size()) - 1, lastColumn = static_cast<int>(m_columns.size()) - 1;

  if (key == VK_TAB && !control && (modifiers & kGridAlt) == 0) {
    if (m_editing) Commit();
    if (answer == KeyAnswer::kTaken) {
      GridCell next = at;
      next.column += shift ? -1 : 1;
      if (next.column > lastColumn) next = {at.row + 1, 0};
      if (next.column < 0) next = {at.row - 1, lastColumn};
      MoveTo(next, false);
    }
    return answer;
  }
  if (answer != KeyAnswer::kTaken) return answer;

  if (m_editing) {
    // clang-format off
    switch (key) {
      case VK_ESCAPE: Cancel(); break;
      case VK_RETURN: Commit(); MoveTo({at.row + (shift ? -1 : 1), at.column}, false); break;
      case VK_UP: Commit(); MoveTo({at.row - 1, at.column}, false); break;
      case VK_DOWN: Commit(); MoveTo({at.row + 1, at.column}, false); break;
      default: break;
    }
    // clang-format on
    return answer;
  }

  if (at.row < 0) {
    NotifyKey(key, modifiers);
    return answer;
  }
  switch (key) {
    case VK_UP:
    case VK_DOWN:
    case VK_LEFT:
    case VK_RIGHT:
      // Ctrl with an arrow is the dialog's (moving a row, say).
      if (control) {
        NotifyKey(key, modifiers);
      } else {
        const int dr = key == VK_UP ? -1 : key == VK_DOWN ? 1 : 0;
        const int dc = key == VK_LEFT ? -1 : key == VK_RIGHT ? 1 : 0;
        MoveTo({at.row + dr, at.column + dc}, shift);
      }
      break;
    case VK_HOME: MoveTo({control ? 0 : at.row, 0}, shift); break;
    case VK_END: MoveTo({control ? lastRow : at.row, lastColumn}, shift); break;
    case VK_PRIOR: MoveTo({at.row - kPageRows, at.column}, shift); break;
    case VK_NEXT: MoveTo({at.row + kPageRows, at.column}, shift); break;
    case VK_RETURN: MoveTo({at.row + (shift ? -1 : 1), at.column}, false); break;
    case VK_F2:
      if (!control && !shift) BeginEdit(Text(at.row, at.column));
      break;
    case VK_BACK:
      if (!control && !shift) BeginEdit({});
      break;
    default: NotifyKey(key, modifiers); break;
  }
  return answer;
}

void GridCells::Typed(std::string_view cp936) {
  if (m_editing || cp936.empty()) return;
  // Control characters are keys, not text.
  if (static_cast<unsigned char>(cp936.front()) < 0x20 || cp936.front() == 0x7F) return;
  BeginEdit(cp936);
}

void GridCells::Pressed(GridCell cell, bool shift) {
  if (!Holds(cell.row, cell.column)) return;
  if (m_editing) {
    if (cell == m_edited) return;  // a click inside the editor is the editor's
    Commit();
  }
  MoveTo(cell, shift && m_selection.anchor.row >= 0);
}

void GridCells::DraggedTo(GridCell cell) {
  if (m_editing || !Holds(cell.row, cell.column) || cell == m_selection.current) return;
  MoveTo(cell, true);
}

void GridCells::DoubleClicked(GridCell cell) {
  if (m_editing || !Holds(cell.row, cell.column)) return;
  MoveTo(cell, false);
  BeginEdit(Text(cell.row, cell.column));
}
