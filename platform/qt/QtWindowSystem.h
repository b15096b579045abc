#pragma once

#include "platform/WindowSystem.h"
#include "platform/qt/QtProfile.h"

#include <functional>
#include <string_view>

// The desktop as the framework sees it: Qt message boxes, the help engine and
// the system metrics.
class QtWindowSystem final : public WindowSystem {
public:
  // Starts help on `helpFile` for `command` and `data`; false when it cannot.
  using HelpEngine = std::function<bool(std::string_view helpFile, UINT command, DWORD data)>;

  QtWindowSystem();

  // Tests put a recording engine here; the default one is DesktopHelpEngine.
  void SetHelpEngine(HelpEngine engine);

  // Opens an existing help file with the desktop's handler for it. A missing
  // file or a desktop without a handler is a failure. The path goes to the
  // desktop as a file URL and never through a shell.
  static bool DesktopHelpEngine(std::string_view helpFile, UINT command, DWORD data);

  std::unique_ptr<MessageBoxWindow> CreateMessageBox(HWND owner, std::string_view text, std::string_view caption,
                                                     UINT style) override;
  bool WinHelp(HWND window, std::string_view helpFile, UINT command, DWORD data) override;
  int GetSystemMetrics(int index) override;
  ProfileStore* Profile() override { return &m_profile; }

private:
  HelpEngine m_helpEngine;
  QtProfile m_profile;
};
