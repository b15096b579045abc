#pragma once

#include "platform/Types.h"

#include <string>
#include <string_view>
#include <vector>

// A menu as a list of items; the windowing layer shows it when it opens.
class CMenu {
public:
  struct Item {
    UINT flags;
    UINT id;
    std::string text;  // code page 936; "&" marks the mnemonic
  };

  BOOL AppendMenu(UINT nFlags, UINT nIDNewItem = 0, std::string_view lpszNewItem = {});

  const std::vector<Item>& Items() const { return m_items; }

private:
  std::vector<Item> m_items;
};
