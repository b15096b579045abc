#pragma once

#include "platform/Types.h"

#include <Qt>

class QWidget;

// The frame of a fixed-size window of the given window style (a template's,
// or 0 for a message box): a title, the system menu and a close box, and a
// minimise or maximise box only when the style has one. CustomizeWindowHint
// keeps the toolkit from adding the boxes a window of its kind would have by
// default, so a frame the toolkit draws itself offers only what the style allows.
Qt::WindowFlags FixedFrameFlags(DWORD style);

// Some frames draw a maximise box whatever the flags say: for a style without
// one, a maximise of `window` is undone, so it keeps its fixed size.
void KeepFixedFrame(QWidget* window, DWORD style);
