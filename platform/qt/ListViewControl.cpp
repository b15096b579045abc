#include "platform/qt/ListViewControl.h"

#include "platform/CommonControls.h"
#include "platform/Cp936.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTreeWidget>

#include <set>

namespace {

QString FromCp936(std::string_view text) { return QString::fromStdString(Cp936ToUtf8(text)); }

std::set<int> Rows(const QModelIndexList& indexes) {
  std::set<int> rows;
  for (const QModelIndex& index : indexes)
    if (!index.parent().isValid()) rows.insert(index.row());
  return rows;
}

}  // namespace

QtListView::QtListView(QWidget* dialog, const ListSelectionSink& changed) : m_list(new QTreeWidget(dialog)) {
  QTreeWidget* list = m_list;
  list->setColumnCount(0);
  list->setRootIsDecorated(false);
  list->setItemsExpandable(false);
  list->setUniformRowHeights(true);
  list->setAllColumnsShowFocus(true);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setSelectionBehavior(QAbstractItemView::SelectRows);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Tab leaves the list for the next control; the arrows move inside it.
  list->setTabKeyNavigation(false);
  list->header()->setSectionsMovable(false);
  list->header()->setStretchLastSection(false);
  QObject::connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, list,
                   [list, changed](const QItemSelection& selected, const QItemSelection& deselected) {
                     for (int row : Rows(deselected.indexes())) changed(list, row, 0, LVIS_SELECTED);
                     for (int row : Rows(selected.indexes())) changed(list, row, LVIS_SELECTED, 0);
                   });
}

int QtListView::InsertColumn(int column, std::string_view heading, int format, int width) {
  QTreeWidget* list = m_list;
  if (column < 0) return -1;
  const int count = list->columnCount();
  if (column > count) column = count;
  const Qt::Alignment alignment = ((format & LVCFMT_RIGHT) != 0 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
  list->setColumnCount(count + 1);
  QTreeWidgetItem* header = list->headerItem();
  // The columns from `column` on move one to the right, heading and texts alike.
  // The header keeps each column's alignment, for the rows inserted later.
  const auto shift = [column, count](QTreeWidgetItem* item) {
    for (int c = count; c > column; --c) {
      item->setText(c, item->text(c - 1));
      item->setData(c, Qt::TextAlignmentRole, item->data(c - 1, Qt::TextAlignmentRole));
    }
  };
  shift(header);
  for (int c = count; c > column; --c) list->setColumnWidth(c, list->columnWidth(c - 1));
  header->setText(column, FromCp936(heading));
  header->setTextAlignment(column, alignment);
  list->setColumnWidth(column, width);
  for (int r = 0; r < list->topLevelItemCount(); ++r) {
    QTreeWidgetItem* item = list->topLevelItem(r);
    shift(item);
    item->setText(column, QString());
    item->setTextAlignment(column, alignment);
  }
  return column;
}

bool QtListView::DeleteColumn(int column) {
  QTreeWidget* list = m_list;
  const int count = list->columnCount();
  if (column < 0 || column >= count) return false;
  // The columns after it move one to the left, heading and texts alike.
  const auto shift = [column, count](QTreeWidgetItem* item) {
    for (int c = column; c + 1 < count; ++c) {
      item->setText(c, item->text(c + 1));
      item->setData(c, Qt::TextAlignmentRole, item->data(c + 1, Qt::TextAlignmentRole));
    }
  };
  shift(list->headerItem());
  for (int c = column; c + 1 < count; ++c) list->setColumnWidth(c, list->columnWidth(c + 1));
  for (int r = 0; r < list->topLevelItemCount(); ++r) shift(list->topLevelItem(r));
  list->setColumnCount(count - 1);
  return true;
}

int QtListView::InsertItem(int row, std::string_view text) {
  QTreeWidget* list = m_list;
  if (row < 0 || list->columnCount() == 0) return -1;
  if (row > list->topLevelItemCount()) row = list->topLevelItemCount();
  auto* item = new QTreeWidgetItem;
  const QTreeWidgetItem* header = list->headerItem();
  for (int c = 0; c < list->columnCount(); ++c)
    item->setData(c, Qt::TextAlignmentRole, header->data(c, Qt::TextAlignmentRole));
  item->setText(0, FromCp936(text));
  list->insertTopLevelItem(row, item);
  return row;
}

bool QtListView::SetItemText(int row, int column, std::string_view text) {
  QTreeWidgetItem* item = m_list->topLevelItem(row);
  if (item == nullptr || column < 0 || column >= m_list->columnCount()) return false;
  item->setText(column, FromCp936(text));
  return true;
}

void QtListView::DeleteAllItems() {
  // The selected row is reported as deselected first, as every change of selection is.
  SelectItem(-1);
  m_list->clear();
}

int QtListView::GetSelectedItem() {
  const QList<QTreeWidgetItem*> selected = m_list->selectedItems();
  return selected.isEmpty() ? -1 : m_list->indexOfTopLevelItem(selected.first());
}

void QtListView::SelectItem(int row) {
  QTreeWidgetItem* item = m_list->topLevelItem(row);
  if (item == nullptr) {
    m_list->clearSelection();
    m_list->setCurrentItem(nullptr, 0, QItemSelectionModel::NoUpdate);
    return;
  }
  m_list->setCurrentItem(item, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  // In the middle of the view, with the sizes around it in sight.
  m_list->scrollToItem(item, QAbstractItemView::PositionAtCenter);
}
