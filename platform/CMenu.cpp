#include "platform/CMenu.h"

#include "platform/CommandIds.h"

BOOL CMenu::AppendMenu(UINT nFlags, UINT nIDNewItem, std::string_view lpszNewItem) {
  const bool separator = (nFlags & MF_SEPARATOR) != 0;
  return Append(nFlags, separator ? 0 : nIDNewItem, separator ? std::string_view() : lpszNewItem) ? TRUE : FALSE;
}

bool CMenuItems::Append(UINT flags, UINT id, std::string_view text) {
  m_items.push_back({flags, id, std::string(text)});
  return true;
}
