#pragma once

#include "platform/Types.h"

#include <optional>
#include <string>
#include <string_view>

// Styles and notices of a combo box (ControlKind::ComboBox). A drop-down list
// shows its choice in a closed box: the arrows, Home and End change it, a
// typed character chooses the next item that starts with it, F4 or Alt+Down
// opens the list. Each change the user makes reports CBN_SELCHANGE in a
// WM_COMMAND from the box; a change the program makes reports nothing.
PLATFORM_SYSTEM_CONSTANT(DWORD, CBS_DROPDOWNLIST, 0x0003);
PLATFORM_SYSTEM_CONSTANT(DWORD, CBS_HASSTRINGS, 0x0200);
PLATFORM_SYSTEM_CONSTANT(DWORD, WS_VSCROLL, 0x00200000);
PLATFORM_SYSTEM_CONSTANT(UINT, CBN_SELCHANGE, 1);
PLATFORM_SYSTEM_CONSTANT(int, CB_ERR, -1);

// The closed box's height in dialog units, a field's: the template's height
// holds the open list too. Hosts whose system sizes the box itself keep theirs.
inline constexpr short kClosedComboHeight = 14;

// A drop-down list as its windowing layer realises it. Texts are code page
// 936; items count from 0 and stay in the order they were added.
class ComboHost {
public:
  virtual ~ComboHost() = default;

  virtual int AddString(std::string_view text) = 0;  // the new item's index, CB_ERR when not added
  virtual void ResetContent() = 0;                   // no items, nothing chosen
  virtual int GetCount() = 0;
  virtual int GetCurSel() = 0;  // CB_ERR when nothing is chosen
  // Chooses item `index` and shows it; CB_ERR (nothing chosen) for an index
  // that is none. Reports no CBN_SELCHANGE.
  virtual int SetCurSel(int index) = 0;
  virtual std::optional<std::string> GetLBText(int index) = 0;  // none past the end
  virtual bool IsDroppedDown() = 0;                             // the list open
};
