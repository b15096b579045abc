#pragma once

#include "platform/DialogUnits.h"
#include "platform/Resources.h"

#include <QFont>
#include <QRect>

// The font a template asks for. "宋体" (SimSun) is mapped to the Song-style
// fonts a Linux desktop has; the point size is taken at the 96 dpi that
// dialog units were laid out for, so a scale factor enlarges everything alike.
QFont DialogFont(const DialogTemplate& tmpl);
// The font of a template's own texts (statics, buttons): the dialog font drawn
// from the carried glyphs alone when it starts with them, since the build cut
// them to hold every character of the templates; the toolkit then looks up no
// fallback fonts for those texts. Edits keep the dialog font and its fallbacks.
QFont TemplateTextFont(const QFont& dialogFont);
// Dialog base units of `font` in device-independent pixels.
DialogBaseUnits MeasureBaseUnits(const QFont& font);

QRect ToQRect(const CRect& rect);
