#pragma once

#include "platform/PaintContext.h"
#include "platform/Types.h"

// Drawing on an open device context with GDI, in the dialog's font: texts
// cross into UTF-16 here. The context's state (font, colours, alignment,
// background mode) is put back as it was when this goes.
class Win32Painting final : public PaintContext {
public:
  Win32Painting(HDC dc, HFONT font);
  ~Win32Painting() override;
  Win32Painting(const Win32Painting&) = delete;
  Win32Painting& operator=(const Win32Painting&) = delete;

  HDC Dc() const { return m_dc; }

  // PaintContext
  void DrawIcon(int x, int y, HICON icon) override;
  void FillRect(const CRect& rect, COLORREF colour) override;
  void Polyline(std::span<const CPoint> points, const CPen& pen) override;
  void TextOut(CPoint at, std::string_view text, COLORREF colour, UINT align) override;
  CSize GetTextExtent(std::string_view text) override;
  // A printer's page, or a preview's at its scale; a window that selects none keeps its dialog font.
  void SelectFont(const CFont& font) override;

private:
  HDC m_dc;
  int m_saved;
  HFONT m_font = nullptr;  // the font selected last, made here
};
