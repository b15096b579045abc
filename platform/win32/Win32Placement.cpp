#include "platform/win32/Win32Placement.h"

bool Win32PlacementDesktop::IsVisible(HWND window) { return IsWindowVisible(window) != FALSE; }

bool Win32PlacementDesktop::IsIconic(HWND window) { return ::IsIconic(window) != FALSE; }

CRect Win32PlacementDesktop::WindowRect(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return rect;
}

CRect Win32PlacementDesktop::WorkArea(HWND window) {
  HMONITOR monitor = window != nullptr ? MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST)
                                       : MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (monitor == nullptr || !GetMonitorInfoW(monitor, &info)) return {};
  return info.rcWork;
}
