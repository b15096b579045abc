#pragma once

#include "platform/PaintContext.h"

#include <QFontMetrics>
#include <QtGlobal>

class QPainter;

// A paint context on Qt: pens, fills, text and icons as the framework gives
// them, drawn with an open QPainter in its units. Texts are code page 936.
class QtPainting final : public PaintContext {
public:
  // A window's pixels, or a printer's or PDF writer's page in its device units:
  // a page's lines end flat, its texts are measured on its device and its
  // outlines are not hinted to a screen's pixels, and it carries no icon.
  enum class Surface { kScreen, kPage };

  // `pixelRatio`: device pixels per pixel, for icons drawn sharp.
  QtPainting(QPainter& painter, qreal pixelRatio, Surface surface = Surface::kScreen)
      : m_painter(painter), m_pixelRatio(pixelRatio), m_surface(surface) {}

  // PaintContext
  void DrawIcon(int x, int y, HICON icon) override;
  void FillRect(const CRect& rect, COLORREF colour) override;
  void Polyline(std::span<const CPoint> points, const CPen& pen) override;
  void TextOut(CPoint at, std::string_view text, COLORREF colour, UINT align) override;
  CSize GetTextExtent(std::string_view text) override;
  // A preview's or a printer's page at its scale; a window that selects none keeps its dialog font.
  void SelectFont(const CFont& font) override;

private:
  QFontMetrics Metrics() const;

  QPainter& m_painter;
  qreal m_pixelRatio;
  Surface m_surface;
};
