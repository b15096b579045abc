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

  PLATFORM_PAINT_CONTEXT_OPERATIONS
  // A preview's page at its scale; a window that selects none keeps its dialog font.
  void SelectFont(const CFont& font) override;

private:
  QPainter& m_painter;
  qreal m_pixelRatio;
};
