#pragma once

#include "platform/CRect.h"
#include "platform/Messages.h"
#include "platform/Types.h"

// What the list and drawing controls hand their dialog, with the flags the
// dialog reads. On Windows these are the system's own structures, which hold
// more than the framework reads; code names the members it sets and reads.

#ifndef _WIN32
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

// What a drawing control asks its dialog to draw (WM_DRAWITEM, wParam the control's id).
struct DRAWITEMSTRUCT {
  UINT CtlID;
  HWND hwndItem;
  HDC hDC;       // valid while the message is handled
  CRect rcItem;  // the control's client area, 0,0 at its top left
};
#endif

PLATFORM_SYSTEM_CONSTANT(UINT, LVIS_SELECTED, 0x0002);

// The notices a host sends for its controls, with every member the framework
// does not read zero.
inline NMLISTVIEW ListItemChanged(HWND list, int id, int row, UINT newState, UINT oldState) {
  NMLISTVIEW notice{};
  notice.hdr.hwndFrom = list;
  notice.hdr.idFrom = static_cast<UINT>(id);
  notice.hdr.code = LVN_ITEMCHANGED;
  notice.iItem = row;
  notice.uNewState = newState;
  notice.uOldState = oldState;
  return notice;
}

inline DRAWITEMSTRUCT DrawItem(HWND control, int id, HDC dc, int width, int height) {
  DRAWITEMSTRUCT item{};
  item.CtlID = static_cast<UINT>(id);
  item.hwndItem = control;
  item.hDC = dc;
  item.rcItem.right = width;
  item.rcItem.bottom = height;
  return item;
}

// Column alignment (InsertColumn's format).
PLATFORM_SYSTEM_CONSTANT(int, LVCFMT_LEFT, 0x0000);
PLATFORM_SYSTEM_CONSTANT(int, LVCFMT_RIGHT, 0x0001);
