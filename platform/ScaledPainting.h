#pragma once

#include "platform/PaintContext.h"

// Another paint context seen at a scale: what is drawn here in its units is
// drawn there at `numerator / denominator` of them, fonts and pens as well, and
// texts are measured there and scaled back. A page of a printer's units then
// shows in a window's pixels (the preview), and a picture laid out in pixels
// lands on a page at its size on the screen.
class ScaledPainting final : public PaintContext {
public:
  ScaledPainting(PaintContext& target, int numerator, int denominator, CPoint origin = {});

  // PaintContext
  void DrawIcon(int x, int y, HICON icon) override;
  void FillRect(const CRect& rect, COLORREF colour) override;
  void Polyline(std::span<const CPoint> points, const CPen& pen) override;
  void TextOut(CPoint at, std::string_view text, COLORREF colour, UINT align) override;
  CSize GetTextExtent(std::string_view text) override;
  void SelectFont(const CFont& font) override;

private:
  int Scaled(int value) const;
  CPoint Scaled(CPoint point) const;
  int Unscaled(int value) const;

  PaintContext& m_target;
  int m_numerator;
  int m_denominator;
  CPoint m_origin;  // where this context's 0, 0 lands on the target
};
