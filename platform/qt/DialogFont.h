#pragma once

#include "platform/Resources.h"

#include <QFont>
#include <QRect>

// Dialog base units of a template's font in device-independent pixels: the
// average width of the Latin letters and the font's height.
struct DialogBaseUnits {
  int x = 0;
  int y = 0;
};

// The font a template asks for. "宋体" (SimSun) is mapped to the Song-style
// fonts a Linux desktop has; the point size is taken at the 96 dpi that
// dialog units were laid out for, so a scale factor enlarges everything alike.
QFont DialogFont(const DialogTemplate& tmpl);
DialogBaseUnits MeasureBaseUnits(const QFont& font);

// Dialog units to pixels: x and cx times baseX / 4, y and cy times baseY / 8,
// each rounded to nearest on its own.
QRect MapDialogRect(const DialogBaseUnits& units, int x, int y, int cx, int cy);
