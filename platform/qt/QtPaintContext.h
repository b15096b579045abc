#pragma once

#include "platform/CPen.h"
#include "platform/CPoint.h"
#include "platform/CRect.h"
#include "platform/CSize.h"
#include "platform/Types.h"

#include <span>
#include <string_view>

class QPainter;

// The paint context's drawing on a QPainter: pens, fills and text as the
// framework gives them, in the painter's pixels. Texts are code page 936.
void FillRect(QPainter& painter, const CRect& rect, COLORREF colour);
void DrawPolyline(QPainter& painter, std::span<const CPoint> points, const CPen& pen);
void DrawText(QPainter& painter, CPoint at, std::string_view text, COLORREF colour, UINT align);
CSize TextExtent(const QPainter& painter, std::string_view text);
