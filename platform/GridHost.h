#pragma once

#include <string>
#include <string_view>
#include <vector>

// A cell of a grid by row and column, both from 0; -1 for none.
struct GridCell {
  int row = -1;
  int column = -1;
  bool operator==(const GridCell&) const = default;
};

// The block of cells between two corners: the anchor, where a Shift+arrow or a
// Shift+click started, and the current cell, where the keyboard is.
struct GridSelection {
  GridCell anchor;
  GridCell current;
  int Top() const { return anchor.row < current.row ? anchor.row : current.row; }
  int Bottom() const { return anchor.row > current.row ? anchor.row : current.row; }
  int Left() const { return anchor.column < current.column ? anchor.column : current.column; }
  int Right() const { return anchor.column > current.column ? anchor.column : current.column; }
  bool Holds(int row, int column) const {
    return row >= Top() && row <= Bottom() && column >= Left() && column <= Right();
  }
  bool operator==(const GridSelection&) const = default;
};

// How a cell stands out: a text its dialog refused, or a value it flags.
enum class GridMark : unsigned char { kNone, kRefused, kFlagged };

// An editable grid of texts (ControlKind::Grid) as its windowing layer
// realises it: columns with headings, rows of cells, a current cell and a
// block selected around it. Texts are code page 936. A cell past the end is
// none: nothing changes and it reads as empty.
class GridHost {
public:
  virtual ~GridHost() = default;

  // `readOnly` columns take no typing; the keyboard and the mouse still select them.
  virtual int InsertColumn(int column, std::string_view heading, int format, int width, bool readOnly) = 0;
  virtual int GetColumnCount() = 0;
  // Texts an edit of the column offers to choose from (a drop-down or a
  // completion list, as the host shows one); any other text may still be typed.
  virtual void SetColumnChoices(int column, std::vector<std::string> choices) = 0;
  // Rows added are empty; rows taken away take their texts and marks. The
  // selection is kept within the rows there are.
  virtual void SetRowCount(int rows) = 0;
  virtual int GetRowCount() = 0;
  virtual bool SetCellText(int row, int column, std::string_view text) = 0;
  virtual std::string GetCellText(int row, int column) = 0;
  virtual bool SetCellMark(int row, int column, GridMark mark) = 0;
  virtual GridMark GetCellMark(int row, int column) = 0;

  virtual GridSelection GetSelection() = 0;
  // Makes `current` the current cell, the block from `anchor` to it selected,
  // and scrolls it into view; a cell past the end is moved onto the last.
  // Reports GN_SELCHANGED when the selection changes, whoever changes it.
  virtual void SetSelection(GridCell anchor, GridCell current) = 0;

  // An edit in place: open while the user types into a cell.
  virtual bool IsEditing() = 0;
  // Ends the edit: a commit reports GN_ENDEDIT as Enter would; else the cell keeps its text.
  virtual void EndEdit(bool commit) = 0;
};
