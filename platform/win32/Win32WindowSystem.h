#pragma once

#include "platform/WindowSystem.h"
#include "platform/win32/Win32Profile.h"

// The desktop as the framework sees it on Windows: the system's message
// boxes, the help engine (WinHelpW), the system metrics and the exe's icons.
class Win32WindowSystem final : public WindowSystem {
public:
  std::unique_ptr<MessageBoxWindow> CreateMessageBox(HWND owner, std::string_view text, std::string_view caption,
                                                     UINT style) override;
  // A help file that is not there starts no engine: that is a failure, without
  // asking one (an engine asked for a missing file may never answer).
  bool WinHelp(HWND window, std::string_view helpFile, UINT command, DWORD data) override;
  int GetSystemMetrics(int index) override;
  // The exe's icon resource at the large-icon size, shared with the system.
  HICON LoadIcon(UINT id) override;
  ProfileStore* Profile() override { return &m_profile; }

private:
  bool m_helpStarted = false;
  Win32Profile m_profile;
};
