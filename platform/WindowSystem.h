#pragma once

#include "platform/Types.h"

#include <string_view>

// What the framework asks of the desktop beyond one window: message boxes,
// the help engine and system metrics. The windowing layer installs the real
// one at start-up; tests install a recording one.
class WindowSystem {
public:
  virtual ~WindowSystem() = default;

  // Shows a modal box owned by `owner` (null for none) and returns the button pressed.
  virtual int MessageBox(HWND owner, std::string_view text, std::string_view caption, UINT style) = 0;

  // Starts the help engine on `helpFile`; false when it cannot start.
  virtual bool WinHelp(HWND window, std::string_view helpFile, UINT command, DWORD data) = 0;

  virtual int GetSystemMetrics(int index) = 0;
};

WindowSystem* AfxGetWindowSystem();
void AfxSetWindowSystem(WindowSystem* system);

// The current window system's answer; 0 when none is installed.
int GetSystemMetrics(int nIndex);
