#pragma once

#include "platform/Types.h"

#include <span>

// The buttons of a message box, as every windowing layer shows them: the
// style's button set (MB_TYPEMASK) names them, each gives its own result
// (IDOK, IDCANCEL, IDABORT ...) when pressed.

// The results of the buttons `style` shows, in the order they stand; a button
// set the table does not know is OK alone.
std::span<const int> MessageBoxResults(UINT style);

// The result of the button the style makes the default (MB_DEFMASK): the
// first, second ... button; the first when the style names one it lacks.
int MessageBoxDefaultResult(UINT style);

// What a box closed without a button (Esc, the close box) gives: Cancel when
// it has a Cancel button, its only button when it has one, else Cancel.
int MessageBoxClosedResult(UINT style);
