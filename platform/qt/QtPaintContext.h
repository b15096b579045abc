#pragma once

#include "platform/PaintContext.h"

#include <QtGlobal>

class QPainter;

// A paint context on Qt: pens, fills, text and icons as the framework gives
// them, drawn with an open QPainter in its pixels. Texts are code page 936.
class QtPainting final : public PaintContext {
public:
  // `pixelRatio`: device pixels per pixel, for icons drawn sharp.
  QtPainting(QPainter& painter, qreal pixelRatio) : m_painter(painter), m_pixelRatio(pixelRatio) {}

  void DrawIcon(int x, int y, HICON icon) override;
  void FillRect(const CRect& rect, COLORREF colour) override;
  void Polyline(std::span<const CPoint> points, const CPen& pen) override;
  void TextOut(CPoint at, std::string_view text, COLORREF colour, UINT align) override;
  CSize GetTextExtent(std::string_view text) override;

private:
  QPainter& m_painter;
  qreal m_pixelRatio;
};
