#pragma once

#include "platform/Types.h"

// Line styles of a pen.
PLATFORM_SYSTEM_CONSTANT(int, PS_SOLID, 0);
PLATFORM_SYSTEM_CONSTANT(int, PS_DASH, 1);
PLATFORM_SYSTEM_CONSTANT(int, PS_DOT, 2);

// A pen as drawing takes it: a line style, a width in pixels and a colour.
// A value, not a resource: nothing to create or release.
class CPen {
public:
  CPen() = default;  // solid, one pixel, black: a paint context's pen until another is selected
  CPen(int nPenStyle, int nWidth, COLORREF crColor) : m_style(nPenStyle), m_width(nWidth), m_colour(crColor) {}

  int Style() const { return m_style; }
  int Width() const { return m_width; }
  COLORREF Colour() const { return m_colour; }

private:
  int m_style = PS_SOLID;
  int m_width = 1;
  COLORREF m_colour = RGB(0, 0, 0);
};
