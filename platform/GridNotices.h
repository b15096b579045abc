#pragma once

#include "platform/CommonControls.h"
#include "platform/Types.h"

#include <cstddef>

// What a grid (ControlKind::Grid) tells its dialog in WM_NOTIFY. The codes are
// the framework's own, in a range no system control uses.
inline constexpr UINT GN_SELCHANGED = 0u - 1900u;  // NMGRID: the current cell or the block changed
inline constexpr UINT GN_ENDEDIT = 0u - 1901u;     // NMGRIDEDIT: an edit ended with a commit
inline constexpr UINT GN_KEYDOWN = 0u - 1902u;     // NMGRIDKEY: a key the grid leaves to its dialog

struct NMGRID {
  NMHDR hdr;
  int row;
  int column;
};

// The typed text, code page 936, valid while the notice is handled. A nonzero
// answer keeps the cell's text as it was (the dialog may have set one itself);
// zero stores the typed text.
struct NMGRIDEDIT {
  NMHDR hdr;
  int row;
  int column;
  const char* text;
  std::size_t length;
};

// Keys by their virtual-key codes, with the modifiers held.
inline constexpr UINT kGridShift = 1;
inline constexpr UINT kGridControl = 2;
inline constexpr UINT kGridAlt = 4;

struct NMGRIDKEY {
  NMHDR hdr;
  UINT key;        // a virtual-key code: VK_INSERT, VK_DELETE, 'Z', ...
  UINT modifiers;  // kGridShift, kGridControl, kGridAlt
};

PLATFORM_SYSTEM_CONSTANT(UINT, VK_BACK, 0x08);
PLATFORM_SYSTEM_CONSTANT(UINT, VK_TAB, 0x09);
PLATFORM_SYSTEM_CONSTANT(UINT, VK_RETURN, 0x0D);
PLATFORM_SYSTEM_CONSTANT(UINT, VK_ESCAPE, 0x1B);
PLATFORM_SYSTEM_CONSTANT(UINT, VK_PRIOR, 0x21);
PLATFORM_SYSTEM_CONSTANT(UINT, VK_NEXT, 0x22);
PLATFORM_SYSTEM_CONSTANT(UINT, VK_END, 0x23);
PLATFORM_SYSTEM_CONSTANT(UINT, VK_HOME, 0x24);
PLATFORM_SYSTEM_CONSTANT(UINT, VK_LEFT, 0x25);
PLATFORM_SYSTEM_CONSTANT(UINT, VK_UP, 0x26);
PLATFORM_SYSTEM_CONSTANT(UINT, VK_RIGHT, 0x27);
PLATFORM_SYSTEM_CONSTANT(UINT, VK_DOWN, 0x28);
PLATFORM_SYSTEM_CONSTANT(UINT, VK_INSERT, 0x2D);
PLATFORM_SYSTEM_CONSTANT(UINT, VK_DELETE, 0x2E);
PLATFORM_SYSTEM_CONSTANT(UINT, VK_F2, 0x71);
