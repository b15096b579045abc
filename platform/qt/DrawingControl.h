#pragma once

#include <functional>

class QPainter;
class QWidget;

// A drawing control on Qt: a plain surface that hands each paint of itself,
// as a painter on it, to `paint`. What it shows is all the dialog's.
using DrawingPaint = std::function<void(QWidget* surface, QPainter& painter)>;

QWidget* CreateDrawingControl(QWidget* dialog, DrawingPaint paint);
