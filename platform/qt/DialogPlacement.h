#pragma once

class CWnd;
class QWidget;

// Moves `window`, not yet shown, to where a dialog opens: centred over a
// visible `owner`, else in the work area of the main window's screen (the
// primary screen when there is none); kept inside the work area. `dialog` is
// the window's own object: the main window is never placed by itself.
void PlaceDialog(QWidget* window, QWidget* owner, const CWnd* dialog);
