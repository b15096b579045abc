#pragma once

#include "platform/ComboHost.h"
#include "platform/Types.h"

// A ComboBox of the system behind a dialog's drop-down list. The control
// itself gives the keys, the open list and CBN_SELCHANGE for the user's
// changes (none for CB_SETCURSEL); texts cross into UTF-16 here.
class Win32Combo final : public ComboHost {
public:
  explicit Win32Combo(HWND combo) : m_combo(combo) {}

  HWND Handle() const { return m_combo; }

  // ComboHost
  int AddString(std::string_view text) override;
  void ResetContent() override;
  int GetCount() override;
  int GetCurSel() override;
  int SetCurSel(int index) override;
  std::optional<std::string> GetLBText(int index) override;
  bool IsDroppedDown() override;

private:
  HWND m_combo;
};
