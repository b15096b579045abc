#pragma once

#include "platform/CRect.h"
#include "platform/Types.h"

// What the list and drawing controls hand their dialog, with the flags the
// dialog reads.

// The head of every WM_NOTIFY: which control sends it, and what it reports.
struct NMHDR {
  HWND hwndFrom;
  UINT idFrom;
  UINT code;
};

// A list row's change of state (LVN_ITEMCHANGED).
struct NMLISTVIEW {
  NMHDR hdr;
  int iItem;  // the row
  UINT uNewState;
  UINT uOldState;
};

inline constexpr UINT LVIS_SELECTED = 0x0002;

// Column alignment (InsertColumn's format).
inline constexpr int LVCFMT_LEFT = 0x0000;
inline constexpr int LVCFMT_RIGHT = 0x0001;

// What a drawing control asks its dialog to draw (WM_DRAWITEM, wParam the control's id).
struct DRAWITEMSTRUCT {
  UINT CtlID;
  HWND hwndItem;
  HDC hDC;       // valid while the message is handled
  CRect rcItem;  // the control's client area, 0,0 at its top left
};
