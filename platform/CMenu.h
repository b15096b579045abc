#pragma once

#include "platform/Types.h"

#include <string>
#include <string_view>
#include <vector>

// A menu as the framework appends to it, the windowing layer's own menu
// behind it. A window's system menu comes with the platform's items in it;
// the framework only ever appends.
class CMenu {
public:
  virtual ~CMenu() = default;

  // A separator (MF_SEPARATOR) takes no id and no text; a text is code page
  // 936, "&" marking the mnemonic and "\t" parting a shortcut's label.
  BOOL AppendMenu(UINT nFlags, UINT nIDNewItem = 0, std::string_view lpszNewItem = {});

protected:
  virtual bool Append(UINT flags, UINT id, std::string_view text) = 0;
};

// A menu that a windowing layer without a system menu of its own keeps as a
// list, and shows from it when it opens.
class CMenuItems final : public CMenu {
public:
  struct Item {
    UINT flags;
    UINT id;
    std::string text;
  };

  const std::vector<Item>& Items() const { return m_items; }

protected:
  bool Append(UINT flags, UINT id, std::string_view text) override;

private:
  std::vector<Item> m_items;
};
