#include "platform/CDC.h"

#include "platform/CWnd.h"
#include "platform/ControlHost.h"

#include <span>
#include <utility>

CDC::CDC(CWnd* pWnd, HDC hDC) : m_pWnd(pWnd), m_hDC(hDC) {}

BOOL CDC::DrawIcon(int x, int y, HICON hIcon) {
  ControlHost* host = m_pWnd != nullptr ? m_pWnd->GetHost() : nullptr;
  if (host == nullptr || hIcon == nullptr) return FALSE;
  host->DrawIcon(m_hDC, x, y, hIcon);
  return TRUE;
}

void CDC::FillSolidRect(const CRect& rect, COLORREF colour) {
  if (ControlHost* host = m_pWnd != nullptr ? m_pWnd->GetHost() : nullptr) host->FillRect(m_hDC, rect, colour);
}

CPen* CDC::SelectObject(CPen* pPen) {
  if (pPen == nullptr) return nullptr;
  return std::exchange(m_pPen, pPen);
}

CPoint CDC::MoveTo(int x, int y) { return std::exchange(m_position, CPoint{x, y}); }

BOOL CDC::LineTo(int x, int y) {
  const CPoint line[] = {m_position, {x, y}};
  m_position = {x, y};
  return Polyline(line, 2);
}

BOOL CDC::Polyline(const CPoint* points, int count) {
  ControlHost* host = m_pWnd != nullptr ? m_pWnd->GetHost() : nullptr;
  if (host == nullptr || points == nullptr || count < 2) return FALSE;
  host->Polyline(m_hDC, std::span<const CPoint>(points, static_cast<std::size_t>(count)), *m_pPen);
  return TRUE;
}

COLORREF CDC::SetTextColor(COLORREF colour) { return std::exchange(m_textColour, colour); }

UINT CDC::SetTextAlign(UINT align) { return std::exchange(m_textAlign, align); }

BOOL CDC::TextOut(int x, int y, std::string_view text) {
  ControlHost* host = m_pWnd != nullptr ? m_pWnd->GetHost() : nullptr;
  if (host == nullptr) return FALSE;
  host->TextOut(m_hDC, {x, y}, text, m_textColour, m_textAlign);
  return TRUE;
}

CSize CDC::GetTextExtent(std::string_view text) const {
  ControlHost* host = m_pWnd != nullptr ? m_pWnd->GetHost() : nullptr;
  return host != nullptr ? host->GetTextExtent(m_hDC, text) : CSize{};
}
