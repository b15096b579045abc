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
// The font of a template's own texts (statics, buttons): the dialog font drawn
// from the carried glyphs alone when it starts with them, since the build cut
// them to hold every character of the templates; the toolkit then looks up no
// fallback fonts for those texts. Edits keep the dialog font and its fallbacks.
QFont TemplateTextFont(const QFont& dialogFont);
DialogBaseUnits MeasureBaseUnits(const QFont& font);

// Dialog units to pixels: x and cx times baseX / 4, y and cy times baseY / 8,
// each rounded to nearest on its own.
QRect MapDialogRect(const DialogBaseUnits& units, int x, int y, int cx, int cy);
