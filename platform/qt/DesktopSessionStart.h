#pragma once

// Holds the toolkit's messages back while its window system starts. Should it
// fail to start (no server behind DISPLAY, a bad WAYLAND_DISPLAY, an unknown
// QT_QPA_PLATFORM), the toolkit would write several lines and abort; instead
// the program writes its line for that (AfxProgramDescription's
// noDesktopSessionLine) and ends with status 1. Once the window system is up,
// Started() lets the held messages out as they came.
class DesktopSessionStart {
public:
  DesktopSessionStart();
  ~DesktopSessionStart();
  DesktopSessionStart(const DesktopSessionStart&) = delete;
  DesktopSessionStart& operator=(const DesktopSessionStart&) = delete;

  void Started();
};
