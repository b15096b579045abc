#pragma once

#include "platform/CPen.h"
#include "platform/CPoint.h"
#include "platform/CRect.h"
#include "platform/CSize.h"
#include "platform/TextAlign.h"
#include "platform/Types.h"

#include <string_view>

class CWnd;
class PaintContext;

// Drawing on a paint context that `pWnd`'s window handed out: its own
// (CPaintDC) or a drawing control's (DRAWITEMSTRUCT::hDC). The context keeps a
// current pen, position, text colour and text alignment, as a device context does.
class CDC {
public:
  CDC(CWnd* pWnd, HDC hDC);
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;

  HDC GetSafeHdc() const { return m_hDC; }

  BOOL DrawIcon(int x, int y, HICON hIcon);
  void FillSolidRect(const CRect& rect, COLORREF colour);

  // Returns the pen selected before; the context keeps `pPen`, which must outlive its use.
  CPen* SelectObject(CPen* pPen);
  CPoint MoveTo(int x, int y);  // returns the previous position
  BOOL LineTo(int x, int y);    // with the current pen, then moves there
  BOOL Polyline(const CPoint* points, int count);

  COLORREF SetTextColor(COLORREF colour);  // returns the previous colour
  UINT SetTextAlign(UINT align);           // returns the previous alignment
  BOOL TextOut(int x, int y, std::string_view text);  // code page 936
  CSize GetTextExtent(std::string_view text) const;

protected:
  PaintContext* Painting() const;  // null while the context is not open

  CWnd* m_pWnd;
  HDC m_hDC;

private:
  CPen m_defaultPen;
  CPen* m_pPen = &m_defaultPen;
  CPoint m_position;
  COLORREF m_textColour = RGB(0, 0, 0);
  UINT m_textAlign = TA_LEFT | TA_TOP;
};
