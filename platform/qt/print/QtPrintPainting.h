#pragma once

#include "platform/CFont.h"
#include "platform/PaintContext.h"

class QPainter;

// A page's paint context on Qt: drawn with a QPainter open on a printer or a
// PDF writer, in its device units, texts measured on that device. Texts are
// code page 936; fonts come as the dialogs' faces do (宋体 is the Song face the
// system has).
class QtPrintPainting final : public PaintContext {
public:
  QtPrintPainting(QPainter& painter, const CFont& font);

  PLATFORM_PAINT_CONTEXT_OPERATIONS
  void SelectFont(const CFont& font) override;

private:
  QPainter& m_painter;
};
