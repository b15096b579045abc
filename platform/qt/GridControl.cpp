#include "platform/qt/GridControl.h"

#include "platform/CommonControls.h"
#include "platform/Cp936.h"

#include <QAbstractItemView>
#include <QAbstractTableModel>
#include <QApplication>
#include <QCompleter>
#include <QFocusEvent>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTableView>

#include <algorithm>

namespace {

QString FromCp936(std::string_view text) { return QString::fromStdString(Cp936ToUtf8(text)); }

// The virtual-key code of a Qt key, 0 for a key the grid has no use for.
UINT VirtualKey(int key) {
  if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9) || key == Qt::Key_Space)
    return static_cast<UINT>(key);
  switch (key) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_F1: return 0x70;
    case Qt::Key_F2: return VK_F2;
    case Qt::Key_F4: return 0x73;
    case Qt::Key_F12: return 0x7B;
    default: return 0;
  }
}

UINT Modifiers(const QKeyEvent* event) {
  const Qt::KeyboardModifiers held = event->modifiers();
  UINT modifiers = 0;
  if ((held & Qt::ShiftModifier) != 0 || event->key() == Qt::Key_Backtab) modifiers |= kGridShift;
  if ((held & Qt::ControlModifier) != 0) modifiers |= kGridControl;
  if ((held & Qt::AltModifier) != 0) modifiers |= kGridAlt;
  return modifiers;
}

}  // namespace

// The cells as Qt's view reads them: texts, alignment, marks, headings.
class QtGrid::Model final : public QAbstractTableModel {
public:
  explicit Model(QtGrid& grid) : m_grid(grid) {}
  void Reset() {
    beginResetModel();
    endResetModel();
  }
  int rowCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : m_grid.m_cells->GetRowCount();
  }
  int columnCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : m_grid.m_cells->GetColumnCount();
  }
  QVariant data(const QModelIndex& index, int role) const override {
    const GridCells& cells = *m_grid.m_cells;
    const auto& column = cells.Columns()[static_cast<std::size_t>(index.column())];
    switch (role) {
      case Qt::DisplayRole: return FromCp936(cells.Text(index.row(), index.column()));
      case Qt::TextAlignmentRole:
        return QVariant::fromValue(((column.format & LVCFMT_RIGHT) != 0 ? Qt::AlignRight : Qt::AlignLeft) |
                                   Qt::AlignVCenter);
      case Qt::BackgroundRole:
        switch (cells.Mark(index.row(), index.column())) {
          case GridMark::kRefused: return QColor(255, 200, 200);
          case GridMark::kFlagged: return QColor(255, 230, 140);
          case GridMark::kNone: break;
        }
        // Computed columns in the window's colour, so they read as output.
        if (column.readOnly) return QApplication::palette().color(QPalette::Window);
        return {};
      default: return {};
    }
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return section + 1;
    const auto& columns = m_grid.m_cells->Columns();
    if (section < 0 || static_cast<std::size_t>(section) >= columns.size()) return {};
    return FromCp936(columns[static_cast<std::size_t>(section)].heading);
  }

private:
  QtGrid& m_grid;
};

// The view's and the editor's keys, clicks and typing, to the cells first.
class QtGrid::Input final : public QObject {
public:
  explicit Input(QtGrid& grid) : m_grid(grid) {}

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    GridCells& cells = m_grid.Cells();
    QTableView* view = m_grid.m_view;
    const bool fromEditor = m_grid.m_editor != nullptr && watched == m_grid.m_editor;
    switch (event->type()) {
      case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        // F4 or Alt+Down in an edit of a column with choices: all of them, to choose from.
        if (fromEditor && m_grid.m_editor->completer() != nullptr &&
            (key->key() == Qt::Key_F4 || (key->key() == Qt::Key_Down && (key->modifiers() & Qt::AltModifier) != 0))) {
          QCompleter* completer = m_grid.m_editor->completer();
          completer->setCompletionPrefix(QString());
          completer->complete();
          return true;
        }
        const UINT code = VirtualKey(key->key());
        GridCells::KeyAnswer answer = GridCells::KeyAnswer::kHosts;
        if (code != 0) answer = cells.Key(code, Modifiers(key));
        if (answer == GridCells::KeyAnswer::kTaken) return true;
        if (answer == GridCells::KeyAnswer::kDialogs) return false;
        if (fromEditor || cells.IsEditing()) return false;
        // A character typed over the cell starts its edit.
        const QString text = key->text();
        if ((key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0 && !text.isEmpty() && text[0].isPrint()) {
          cells.Typed(Utf8ToCp936(text.toStdString()));
          return true;
        }
        return code != 0;
      }
      case QEvent::InputMethod: {
        if (fromEditor || cells.IsEditing()) return false;
        const QString commit = static_cast<QInputMethodEvent*>(event)->commitString();
        if (!commit.isEmpty()) cells.Typed(Utf8ToCp936(commit.toStdString()));
        return true;
      }
      case QEvent::FocusOut:
        // A completion list opening over the editor keeps the edit open.
        if (fromEditor && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
          QWidget* to = QApplication::focusWidget();
          if (to != m_grid.m_editor) cells.EditorLeft();
        }
        return false;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove: {
        if (watched != view->viewport()) return false;
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QModelIndex index = view->indexAt(mouse->position().toPoint());
        const GridCell cell{index.row(), index.column()};
        if (event->type() == QEvent::MouseMove) {
          if ((mouse->buttons() & Qt::LeftButton) != 0 && index.isValid()) cells.DraggedTo(cell);
          return true;
        }
        if (mouse->button() != Qt::LeftButton) return false;
        view->setFocus(Qt::MouseFocusReason);
        if (!index.isValid()) return true;
        if (event->type() == QEvent::MouseButtonDblClick) cells.DoubleClicked(cell);
        else cells.Pressed(cell, (mouse->modifiers() & Qt::ShiftModifier) != 0);
        return true;
      }
      case QEvent::MouseButtonRelease: return watched == view->viewport();
      default: return false;
    }
  }

private:
  QtGrid& m_grid;
};

QtGrid::QtGrid(QWidget* dialog, int id, const Sink& notify) : m_view(new QTableView(dialog)), m_notify(notify) {
  m_cells = std::make_unique<GridCells>(*this, reinterpret_cast<HWND>(static_cast<QWidget*>(m_view)), id);
  m_model = new Model(*this);
  m_model->setParent(m_view);
  m_view->setModel(m_model);
  m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
  m_view->setSelectionBehavior(QAbstractItemView::SelectItems);
  m_view->setTabKeyNavigation(false);
  m_view->setWordWrap(false);
  m_view->setAttribute(Qt::WA_InputMethodEnabled);
  m_view->verticalHeader()->setDefaultSectionSize(m_view->fontMetrics().height() + 6);
  m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  m_view->horizontalHeader()->setSectionsMovable(false);
  m_view->horizontalHeader()->setHighlightSections(false);
  m_view->horizontalHeader()->setStretchLastSection(false);
  m_input = std::make_unique<Input>(*this);
}

QtGrid::~QtGrid() = default;

void QtGrid::TakeInput() {
  m_view->installEventFilter(m_input.get());
  m_view->viewport()->installEventFilter(m_input.get());
}

void QtGrid::CellsChanged(int) {
  const int rows = m_cells->GetRowCount(), columns = m_cells->GetColumnCount();
  if (rows != m_shownRows || columns != m_shownColumns) {
    const bool newColumns = columns != m_shownColumns;
    m_shownRows = rows;
    m_shownColumns = columns;
    m_model->Reset();
    if (newColumns)
      for (int c = 0; c < columns; ++c)
        m_view->setColumnWidth(c, m_cells->Columns()[static_cast<std::size_t>(c)].width);
    SelectionChanged();
    return;
  }
  // The view reads the cells when it paints: a repaint is all a text needs.
  m_view->viewport()->update();
  m_view->horizontalHeader()->viewport()->update();
}

void QtGrid::SelectionChanged() {
  const GridSelection selection = m_cells->GetSelection();
  QItemSelectionModel* model = m_view->selectionModel();
  if (selection.current.row < 0) {
    model->clear();
    return;
  }
  const QModelIndex current = m_model->index(selection.current.row, selection.current.column);
  model->select(QItemSelection(m_model->index(selection.Top(), selection.Left()),
                               m_model->index(selection.Bottom(), selection.Right())),
                QItemSelectionModel::ClearAndSelect);
  model->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
  m_view->scrollTo(current);
}

void QtGrid::OpenEditor(int row, int column, std::string_view text, const std::vector<std::string>& choices) {
  const QModelIndex index = m_model->index(row, column);
  m_view->scrollTo(index);
  if (m_editor == nullptr) {
    m_editor = new QLineEdit(m_view->viewport());
    m_editor->setFrame(false);
    m_editor->installEventFilter(m_input.get());
  }
  m_editor->setGeometry(m_view->visualRect(index));
  // The column's choices as the text is typed, any part of them matching.
  if (choices.empty()) {
    m_editor->setCompleter(nullptr);
  } else {
    QStringList list;
    for (const std::string& choice : choices) list << FromCp936(choice);
    auto* completer = new QCompleter(list, m_editor);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setFilterMode(Qt::MatchContains);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    // Wide enough for the longest choice, whatever the column's width.
    int widest = 0;
    for (const QString& choice : list) widest = std::max(widest, m_editor->fontMetrics().horizontalAdvance(choice));
    completer->popup()->setMinimumWidth(widest + 40);
    m_editor->setCompleter(completer);
  }
  m_editor->setText(FromCp936(text));
  m_editor->setCursorPosition(static_cast<int>(m_editor->text().size()));
  m_editor->show();
  m_editor->setFocus(Qt::OtherFocusReason);
}

std::string QtGrid::EditorText() {
  return m_editor != nullptr ? Utf8ToCp936(m_editor->text().toStdString()) : std::string();
}

void QtGrid::CloseEditor() {
  if (m_editor == nullptr) return;
  QLineEdit* editor = m_editor;
  const bool hadFocus = editor->hasFocus();
  m_editor = nullptr;
  editor->hide();
  editor->deleteLater();
  if (hadFocus) m_view->setFocus(Qt::OtherFocusReason);
}
