#include "platform/CDC.h"

#include "platform/CWnd.h"
#include "platform/DialogHost.h"
#include "platform/PaintContext.h"

#include <span>
#include <utility>

CDC::CDC(CWnd* pWnd, HDC hDC) : m_pWnd(pWnd), m_hDC(hDC) {}

CDC::CDC(PaintContext* context) : m_pWnd(nullptr), m_hDC(nullptr), m_pContext(context) {}

PaintContext* CDC::Painting() const {
  if (m_pContext != nullptr) return m_pContext;
  DialogHost* host = m_pWnd != nullptr ? m_pWnd->GetHost() : nullptr;
  return host != nullptr && m_hDC != nullptr ? host->Painting(m_hDC) : nullptr;
}

BOOL CDC::DrawIcon(int x, int y, HICON hIcon) {
  PaintContext* painting = Painting();
  if (painting == nullptr || hIcon == nullptr) return FALSE;
  painting->DrawIcon(x, y, hIcon);
  return TRUE;
}

void CDC::FillSolidRect(const CRect& rect, COLORREF colour) {
  if (PaintContext* painting = Painting()) painting->FillRect(rect, colour);
}

CPen* CDC::SelectObject(CPen* pPen) {
  if (pPen == nullptr) return nullptr;
  return std::exchange(m_pPen, pPen);
}

CFont* CDC::SelectObject(CFont* pFont) {
  if (pFont == nullptr) return nullptr;
  m_selectedFont = *pFont;
  if (PaintContext* painting = Painting()) painting->SelectFont(*pFont);
  return std::exchange(m_pFont, pFont);
}

CPoint CDC::MoveTo(int x, int y) { return std::exchange(m_position, CPoint{x, y}); }

BOOL CDC::LineTo(int x, int y) {
  const CPoint line[] = {m_position, {x, y}};
  m_position = {x, y};
  return Polyline(line, 2);
}

BOOL CDC::Polyline(const CPoint* points, int count) {
  PaintContext* painting = Painting();
  if (painting == nullptr || points == nullptr || count < 2) return FALSE;
  painting->Polyline(std::span<const CPoint>(points, static_cast<std::size_t>(count)), *m_pPen);
  return TRUE;
}

BOOL CDC::Rectangle(int x1, int y1, int x2, int y2) {
  const CPoint edge[] = {{x1, y1}, {x2 - 1, y1}, {x2 - 1, y2 - 1}, {x1, y2 - 1}, {x1, y1}};
  return Polyline(edge, 5);
}

COLORREF CDC::SetTextColor(COLORREF colour) { return std::exchange(m_textColour, colour); }

UINT CDC::SetTextAlign(UINT align) { return std::exchange(m_textAlign, align); }

BOOL CDC::TextOut(int x, int y, std::string_view text) {
  PaintContext* painting = Painting();
  if (painting == nullptr) return FALSE;
  painting->TextOut({x, y}, text, m_textColour, m_textAlign);
  return TRUE;
}

CSize CDC::GetTextExtent(std::string_view text) const {
  PaintContext* painting = Painting();
  return painting != nullptr ? painting->GetTextExtent(text) : CSize{};
}
