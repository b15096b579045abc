#pragma once

#include "platform/ListHost.h"
#include "platform/Types.h"

#include <functional>
#include <string_view>

class QTreeWidget;
class QWidget;

// A list in report view on Qt: a QTreeWidget of top-level rows only, whole rows
// selected, one at most, the selection kept in view of the keyboard's arrows.

// Told of every row whose selection changes, by whatever means, with the
// row's new and old states (LVIS_SELECTED or 0): what LVN_ITEMCHANGED reports.
using ListSelectionSink = std::function<void(QTreeWidget* list, int row, UINT newState, UINT oldState)>;

class QtListView final : public ListHost {
public:
  // The list is a child of `dialog`, which owns it.
  QtListView(QWidget* dialog, const ListSelectionSink& changed);
  QtListView(const QtListView&) = delete;
  QtListView& operator=(const QtListView&) = delete;

  QTreeWidget* Widget() const { return m_list; }

  // ListHost
  int InsertColumn(int column, std::string_view heading, int format, int width) override;
  bool DeleteColumn(int column) override;
  int InsertItem(int row, std::string_view text) override;
  bool SetItemText(int row, int column, std::string_view text) override;
  void DeleteAllItems() override;
  int GetSelectedItem() override;
  void SelectItem(int row) override;

private:
  QTreeWidget* m_list;
};
