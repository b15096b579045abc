#pragma once

#include "platform/DialogPlacement.h"

// The desktop as Windows tells it, for the framework's placement rule: window
// rectangles frame included, work areas of the monitors.
class Win32PlacementDesktop final : public PlacementDesktop {
public:
  bool IsVisible(HWND window) override;
  bool IsIconic(HWND window) override;
  CRect WindowRect(HWND window) override;
  CRect WorkArea(HWND window) override;
};
