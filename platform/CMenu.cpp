#include "platform/CMenu.h"

#include "platform/CommandIds.h"

BOOL CMenu::AppendMenu(UINT nFlags, UINT nIDNewItem, std::string_view lpszNewItem) {
  if (nFlags & MF_SEPARATOR)
    m_items.push_back({nFlags, 0, {}});
  else
    m_items.push_back({nFlags, nIDNewItem, std::string(lpszNewItem)});
  return TRUE;
}
