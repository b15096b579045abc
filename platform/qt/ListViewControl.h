#pragma once

#include "platform/Types.h"

#include <QString>

#include <functional>

class QTreeWidget;
class QWidget;

// A list in report view on Qt: a QTreeWidget of top-level rows only, whole rows
// selected, one at most, the selection kept in view of the keyboard's arrows.

// Told of every row whose selection changes, by whatever means, with the
// row's new and old states (LVIS_SELECTED or 0): what LVN_ITEMCHANGED reports.
using ListSelectionSink = std::function<void(QTreeWidget* list, int row, UINT newState, UINT oldState)>;

QTreeWidget* CreateListView(QWidget* dialog, const ListSelectionSink& changed);

int ListInsertColumn(QTreeWidget* list, int column, const QString& heading, int format, int width);
int ListInsertItem(QTreeWidget* list, int row, const QString& text);
bool ListSetItemText(QTreeWidget* list, int row, int column, const QString& text);
QString ListItemText(const QTreeWidget* list, int row, int column);
int ListSelectedItem(const QTreeWidget* list);
void ListSelectItem(QTreeWidget* list, int row);
