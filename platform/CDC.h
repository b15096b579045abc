#pragma once

#include "platform/CFont.h"
#include "platform/CPen.h"
#include "platform/CPoint.h"
#include "platform/CRect.h"
#include "platform/CSize.h"
#include "platform/TextAlign.h"
#include "platform/Types.h"

#include <optional>
#include <string_view>

class CWnd;
class PaintContext;

// Drawing on a paint context that `pWnd`'s window handed out: its own
// (CPaintDC) or a drawing control's (DRAWITEMSTRUCT::hDC). The context keeps a
// current pen, position, text colour and text alignment, as a device context does.
class CDC {
public:
  CDC(CWnd* pWnd, HDC hDC);
  // Drawing straight on `context`, which must outlive the object: a printer's
  // page, a recording, or another context seen at a scale.
  explicit CDC(PaintContext* context);
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;

  HDC GetSafeHdc() const { return m_hDC; }
  // What this draws on now; null while the context is not open. A picture
  // drawn at another scale wraps it (ScaledPainting) in a CDC of its own.
  PaintContext* GetPaintContext() const { return Painting(); }

  BOOL DrawIcon(int x, int y, HICON hIcon);
  void FillSolidRect(const CRect& rect, COLORREF colour);

  // Returns the pen selected before; the context keeps `pPen`, which must outlive its use.
  CPen* SelectObject(CPen* pPen);
  // Returns the font selected before (null for the context's own). The
  // context keeps a copy of `pFont`'s font, for the pages that follow too.
  CFont* SelectObject(CFont* pFont);
  CPoint MoveTo(int x, int y);  // returns the previous position
  BOOL LineTo(int x, int y);    // with the current pen, then moves there
  BOOL Polyline(const CPoint* points, int count);
  // The outline of left, top, right - 1, bottom - 1 with the current pen.
  BOOL Rectangle(int x1, int y1, int x2, int y2);

  COLORREF SetTextColor(COLORREF colour);             // returns the previous colour
  UINT SetTextAlign(UINT align);                      // returns the previous alignment
  BOOL TextOut(int x, int y, std::string_view text);  // code page 936
  CSize GetTextExtent(std::string_view text) const;

protected:
  PaintContext* Painting() const;  // null while the context is not open
  const CFont* SelectedFont() const { return m_selectedFont ? &*m_selectedFont : nullptr; }

  CWnd* m_pWnd;
  HDC m_hDC;
  PaintContext* m_pContext = nullptr;  // drawn on directly, whatever the window

private:
  CPen m_defaultPen;
  CPen* m_pPen = &m_defaultPen;
  CFont* m_pFont = nullptr;
  std::optional<CFont> m_selectedFont;
  CPoint m_position;
  COLORREF m_textColour = RGB(0, 0, 0);
  UINT m_textAlign = TA_LEFT | TA_TOP;
};
