#pragma once

#include "platform/Types.h"

// A rectangle in pixels: left and top inside, right and bottom just outside.
struct CRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  constexpr CRect() = default;
  constexpr CRect(int l, int t, int r, int b) : left(l), top(t), right(r), bottom(b) {}
#ifdef _WIN32
  // The system's rectangles, as a WM_DRAWITEM's rcItem, read as the framework's.
  constexpr CRect(const RECT& rect) : left(rect.left), top(rect.top), right(rect.right), bottom(rect.bottom) {}
#endif

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool operator==(const CRect&) const = default;
};
