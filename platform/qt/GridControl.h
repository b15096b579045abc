#pragma once

#include "platform/GridCells.h"
#include "platform/Types.h"

#include <functional>
#include <memory>

class QLineEdit;
class QTableView;
class QWidget;

// A grid on Qt: a QTableView over the grid's own cells, which keep the texts
// and the rules of the keyboard and the mouse (platform/GridCells.h). The view
// draws; its events go to the cells; an edit in place is a QLineEdit over the cell.
class QtGrid final : public GridView {
public:
  using Sink = std::function<LRESULT(NMHDR& notice)>;
  QtGrid(QWidget* dialog, int id, const Sink& notify);
  ~QtGrid() override;
  QtGrid(const QtGrid&) = delete;
  QtGrid& operator=(const QtGrid&) = delete;

  QTableView* Widget() const { return m_view; }
  GridCells& Cells() { return *m_cells; }
  QLineEdit* Editor() const { return m_editor; }  // null while no edit is open
  // Takes the view's keys and clicks before the dialog does: call after the
  // dialog has put its own filter on the view.
  void TakeInput();

  void CellsChanged(int from) override;
  void SelectionChanged() override;
  void OpenEditor(int row, int column, std::string_view text, const std::vector<std::string>& choices) override;
  std::string EditorText() override;
  void CloseEditor() override;
  LRESULT Notify(NMHDR& notice) override { return m_notify(notice); }

private:
  class Model;
  class Input;

  QTableView* m_view;
  Model* m_model;
  std::unique_ptr<Input> m_input;
  std::unique_ptr<GridCells> m_cells;
  QLineEdit* m_editor = nullptr;
  Sink m_notify;
  int m_shownRows = 0;
  int m_shownColumns = 0;
};
