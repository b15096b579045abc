#pragma once

#include "platform/Types.h"

// A window of the windowing layer behind a CWnd: what every one realises, a
// message box's as well as a dialog's.
class WindowHost {
public:
  virtual ~WindowHost() = default;

  // The window's handle; null while the window has none. A message box made
  // by the system itself has none before it shows.
  virtual HWND Handle() = 0;

  // A disabled window takes no input.
  virtual bool IsEnabled() = 0;
  virtual void Enable(bool enable) = 0;
};
