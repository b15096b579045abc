#pragma once

#include "platform/CPoint.h"
#include "platform/CRect.h"
#include "platform/CSize.h"
#include "platform/Types.h"

class CWnd;
struct DialogTemplate;

// Where a dialog opens, by the rule every windowing layer places the
// framework's dialogs by, on window rectangles (frame included) in the
// desktop's pixels. The layer tells what it knows of the desktop; the rule
// decides; the layer moves the window.
class PlacementDesktop {
public:
  virtual ~PlacementDesktop() = default;
  virtual bool IsVisible(HWND window) = 0;
  virtual bool IsIconic(HWND window) = 0;
  virtual CRect WindowRect(HWND window) = 0;
  // The work area of the monitor that holds `window`; the primary monitor's for null.
  virtual CRect WorkArea(HWND window) = 0;
};

// The top left of `dialog`'s window rectangle of `size`: centred over its
// `owner` when that is visible and not minimised, in the work area of the
// owner's monitor; else centred in the work area of the application's main
// window's monitor (the primary monitor's when there is no other main window
// or it is not shown); then moved into that work area, left and top edges
// first. Halves truncate toward zero.
CPoint DialogPosition(CSize size, HWND owner, const CWnd& dialog, PlacementDesktop& desktop);

// Whether the framework places a dialog made from `tmpl` by DialogPosition,
// on every windowing layer: not when the template places it itself
// (DS_ABSALIGN, DS_CENTER, DS_CENTERMOUSE), stands anywhere but at 0,0 or
// makes a child window; over an owner only while the owner waits for it
// (`ownerEnabled` false). `hasOwner` false: no owner.
bool PlacedByTheFramework(const DialogTemplate& tmpl, bool hasOwner, bool ownerEnabled);
