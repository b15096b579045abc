#pragma once

#include "platform/CPoint.h"
#include "platform/CRect.h"
#include "platform/CSize.h"
#include "platform/Types.h"

#include <span>
#include <string_view>

class CFont;
class CPen;

// Drawing on an open paint context as its windowing layer realises it
// (DialogHost::Painting): pixels from the top left of what is drawn.
class PaintContext {
public:
  virtual ~PaintContext() = default;

  // At the large-icon size.
  virtual void DrawIcon(int x, int y, HICON icon) = 0;
  virtual void FillRect(const CRect& rect, COLORREF colour) = 0;
  virtual void Polyline(std::span<const CPoint> points, const CPen& pen) = 0;
  // `text` in code page 936; `align` (TextAlign.h) says where `at` lies on it.
  virtual void TextOut(CPoint at, std::string_view text, COLORREF colour, UINT align) = 0;
  virtual CSize GetTextExtent(std::string_view text) = 0;
  // Texts from here on in `font`; a context that draws only in its window's
  // font keeps that one.
  virtual void SelectFont(const CFont&) {}
};
