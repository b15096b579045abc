#pragma once

#include <QMargins>

#include <optional>

class QWidget;

// The frame a window manager puts around `window`, as it reports it
// (_NET_FRAME_EXTENTS), asked for before the window is first shown so that
// the window can be placed by its frame. Zero when no window manager runs
// (the window then has no frame); nullopt when one runs but does not tell.
// Off X11 the toolkit's own idea of the frame is the answer. Create the
// window first: if this has to, it calls winId(), which makes a window with a
// parent native, and with it every control of that parent.
std::optional<QMargins> WindowManagerFrame(QWidget* window);
