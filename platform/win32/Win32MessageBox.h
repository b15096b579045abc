#pragma once

#include "platform/WindowSystem.h"

#include <string>
#include <string_view>

// A message box of the system's (MessageBoxW): its buttons, their texts and
// its icon are Windows' own, in the user's language. The system makes the box
// inside the call that shows it, so it has a handle only from then until the
// call returns: the first top-level dialog the system makes meanwhile.
class Win32MessageBox final : public MessageBoxWindow {
public:
  Win32MessageBox(HWND owner, std::string_view text, std::string_view caption, UINT style);

  HWND Handle() override { return m_box; }
  bool IsEnabled() override;
  void Enable(bool enable) override;
  int Run() override;

private:
  static LRESULT CALLBACK CreationHook(int code, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK HelpKeyHook(int code, WPARAM wParam, LPARAM lParam);

  HWND m_owner;
  std::wstring m_text;
  std::wstring m_caption;
  UINT m_style;
  HWND m_box = nullptr;
  Win32MessageBox* m_outer = nullptr;  // the box whose Run this one's runs in, if any
};
