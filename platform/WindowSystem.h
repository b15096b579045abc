#pragma once

#include "platform/Types.h"
#include "platform/WindowHost.h"

#include <memory>
#include <string_view>

class ProfileStore;

// A message box the window system has prepared, not yet shown. The
// framework's message-box routine runs it and meanwhile keeps it as its
// owner's most recently active pop-up, so a box opened from inside it belongs
// to it. Its handle may be null until Run shows it (a box the system makes
// inside its own call); from then until Run returns it is the box's window.
class MessageBoxWindow : public WindowHost {
public:
  // Shows the box, modal to its owner, and returns the button pressed once it is dismissed.
  virtual int Run() = 0;
};

// What the framework asks of the desktop beyond one window: message boxes,
// the help engine and system metrics. The windowing layer installs the real
// one at start-up; tests install a recording one.
class WindowSystem {
public:
  virtual ~WindowSystem() = default;

  // A box owned by `owner` (null for none); null when none can be made.
  virtual std::unique_ptr<MessageBoxWindow> CreateMessageBox(HWND owner, std::string_view text,
                                                             std::string_view caption, UINT style) = 0;

  // Starts the help engine on `helpFile`; false when it cannot start.
  virtual bool WinHelp(HWND window, std::string_view helpFile, UINT command, DWORD data) = 0;

  virtual int GetSystemMetrics(int index) = 0;

  // Icon `id` of the program's resources; null when there is none. The
  // resources' own icon (IconHandle of FindIconResource) unless the window
  // system keeps the program's icons itself.
  virtual HICON LoadIcon(UINT id);

  // Where the program's profile is kept (CWinApp::GetProfileString); null
  // when the window system keeps none.
  virtual ProfileStore* Profile();
};

WindowSystem* AfxGetWindowSystem();
void AfxSetWindowSystem(WindowSystem* system);

// The current window system's answer; 0 when none is installed. (Windows
// declares a GetSystemMetrics of its own; windows reach this one as
// CWnd::GetSystemMetrics.)
int AfxGetSystemMetrics(int nIndex);

// The side of a large icon in pixels: SM_CXICON, or 32 when the window system gives none.
int AfxLargeIconSize();
