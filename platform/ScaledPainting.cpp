#include "platform/ScaledPainting.h"

#include "platform/CFont.h"
#include "platform/CPen.h"

#include <algorithm>
#include <cmath>
#include <vector>

ScaledPainting::ScaledPainting(PaintContext& target, int numerator, int denominator, CPoint origin)
    : m_target(target), m_numerator(std::max(1, numerator)), m_denominator(std::max(1, denominator)), m_origin(origin) {
}

int ScaledPainting::Scaled(int value) const {
  return static_cast<int>(std::lround(static_cast<double>(value) * m_numerator / m_denominator));
}

CPoint ScaledPainting::Scaled(CPoint point) const {
  return {m_origin.x + Scaled(point.x), m_origin.y + Scaled(point.y)};
}

int ScaledPainting::Unscaled(int value) const {
  return static_cast<int>(std::lround(static_cast<double>(value) * m_denominator / m_numerator));
}

void ScaledPainting::DrawIcon(int x, int y, HICON icon) {
  const CPoint at = Scaled(CPoint{x, y});
  m_target.DrawIcon(at.x, at.y, icon);
}

void ScaledPainting::FillRect(const CRect& rect, COLORREF colour) {
  const CPoint topLeft = Scaled(CPoint{rect.left, rect.top});
  const CPoint bottomRight = Scaled(CPoint{rect.right, rect.bottom});
  m_target.FillRect({topLeft.x, topLeft.y, bottomRight.x, bottomRight.y}, colour);
}

void ScaledPainting::Polyline(std::span<const CPoint> points, const CPen& pen) {
  std::vector<CPoint> scaled;
  scaled.reserve(points.size());
  for (const CPoint& point : points) scaled.push_back(Scaled(point));
  m_target.Polyline(scaled, CPen(pen.Style(), std::max(1, Scaled(pen.Width())), pen.Colour()));
}

void ScaledPainting::TextOut(CPoint at, std::string_view text, COLORREF colour, UINT align) {
  m_target.TextOut(Scaled(at), text, colour, align);
}

CSize ScaledPainting::GetTextExtent(std::string_view text) {
  const CSize extent = m_target.GetTextExtent(text);
  return {Unscaled(extent.cx), Unscaled(extent.cy)};
}

void ScaledPainting::SelectFont(const CFont& font) {
  m_target.SelectFont(CFont(std::max(1, Scaled(font.Height())), font.Weight(), font.FaceName()));
}
