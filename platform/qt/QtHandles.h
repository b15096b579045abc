#pragma once

#include "platform/Types.h"

class QWidget;

// On Qt a window's or a control's handle is its widget's address: what the
// framework holds as an HWND is the widget itself, for as long as it lives.
inline QWidget* WidgetOfHandle(HWND hwnd) { return reinterpret_cast<QWidget*>(hwnd); }
inline HWND HandleOfWidget(QWidget* widget) { return reinterpret_cast<HWND>(widget); }
