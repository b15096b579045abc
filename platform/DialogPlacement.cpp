#include "platform/DialogPlacement.h"

#include "platform/CWinApp.h"
#include "platform/CWnd.h"
#include "platform/Resources.h"
#include "platform/Styles.h"

namespace {

// One axis: centred on [centreStart, centreEnd), then kept inside [areaStart, areaEnd).
int Placed(int centreStart, int centreEnd, int areaStart, int areaEnd, int length) {
  const int start = (centreStart + centreEnd) / 2 - length / 2;
  if (start < areaStart) return areaStart;
  if (start + length > areaEnd) return areaEnd - length;
  return start;
}

}  // namespace

CPoint DialogPosition(CSize size, HWND owner, const CWnd& dialog, PlacementDesktop& desktop) {
  const bool overOwner = owner != nullptr && desktop.IsVisible(owner) && !desktop.IsIconic(owner);
  CRect area;
  CRect centre;
  if (overOwner) {
    area = desktop.WorkArea(owner);
    centre = desktop.WindowRect(owner);
  } else {
    // The main window never places a dialog by itself.
    const CWinApp* app = AfxGetApp();
    const CWnd* main = app != nullptr && app->m_pMainWnd != &dialog ? app->m_pMainWnd : nullptr;
    HWND mainWindow = main != nullptr ? main->GetSafeHwnd() : nullptr;
    area = desktop.WorkArea(mainWindow != nullptr && desktop.IsVisible(mainWindow) ? mainWindow : nullptr);
    centre = area;
  }
  return {Placed(centre.left, centre.right, area.left, area.right, size.cx),
          Placed(centre.top, centre.bottom, area.top, area.bottom, size.cy)};
}

bool PlacedByTheFramework(const DialogTemplate& tmpl, bool hasOwner, bool ownerEnabled) {
  if ((tmpl.style & (DS_ABSALIGN | DS_CENTER | DS_CENTERMOUSE)) != 0) return false;
  if (tmpl.x != 0 || tmpl.y != 0 || (tmpl.style & WS_CHILD) != 0) return false;
  return !hasOwner || !ownerEnabled;
}
