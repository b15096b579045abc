#include "platform/win32/Win32Painting.h"

#include "base/windows/Utf16.h"
#include "platform/CFont.h"
#include "platform/CPen.h"
#include "platform/Cp936.h"

#include <string>
#include <vector>

Win32Painting::Win32Painting(HDC dc, HFONT font) : m_dc(dc), m_saved(SaveDC(dc)) {
  if (font != nullptr) SelectObject(m_dc, font);
  // Texts are drawn over what is there, as the framework's paint contexts promise.
  SetBkMode(m_dc, TRANSPARENT);
}

Win32Painting::~Win32Painting() {
  if (m_saved != 0) RestoreDC(m_dc, m_saved);
  if (m_font != nullptr) DeleteObject(m_font);
}

void Win32Painting::SelectFont(const CFont& font) {
  const std::wstring face = Utf8ToUtf16(font.FaceName());
  LOGFONTW description{};
  description.lfHeight = -(font.Height() > 0 ? font.Height() : 1);  // the em, not the cell
  description.lfWeight = font.Weight();
  description.lfCharSet = GB2312_CHARSET;
  description.lfOutPrecision = OUT_TT_PRECIS;
  description.lfQuality = ANTIALIASED_QUALITY;  // a preview's small texts legible; a printer ignores it
  // "宋体" is SimSun's own name; the system finds it by either.
  face.copy(description.lfFaceName, LF_FACESIZE - 1);
  HFONT made = CreateFontIndirectW(&description);
  if (made == nullptr) return;
  SelectObject(m_dc, made);
  if (m_font != nullptr) DeleteObject(m_font);
  m_font = made;
}

void Win32Painting::DrawIcon(int x, int y, HICON icon) { ::DrawIcon(m_dc, x, y, icon); }

void Win32Painting::FillRect(const CRect& rect, COLORREF colour) {
  const RECT area{rect.left, rect.top, rect.right, rect.bottom};
  if (HBRUSH brush = CreateSolidBrush(colour)) {
    ::FillRect(m_dc, &area, brush);
    DeleteObject(brush);
  }
}

void Win32Painting::Polyline(std::span<const CPoint> points, const CPen& pen) {
  // A cosmetic pen is dashed only one pixel wide; a wider dashed line takes a geometric one.
  HPEN made = nullptr;
  if (pen.Width() > 1 && pen.Style() != PS_SOLID) {
    const LOGBRUSH brush{BS_SOLID, pen.Colour(), 0};
    made = ExtCreatePen(static_cast<DWORD>(PS_GEOMETRIC | pen.Style() | PS_ENDCAP_FLAT),
                        static_cast<DWORD>(pen.Width()), &brush, 0, nullptr);
  } else {
    made = CreatePen(pen.Style(), pen.Width(), pen.Colour());
  }
  if (made == nullptr) return;
  std::vector<POINT> line;
  line.reserve(points.size());
  for (const CPoint& point : points) line.push_back({point.x, point.y});
  const HGDIOBJ previous = SelectObject(m_dc, made);
  ::Polyline(m_dc, line.data(), static_cast<int>(line.size()));
  SelectObject(m_dc, previous);
  DeleteObject(made);
}

void Win32Painting::TextOut(CPoint at, std::string_view text, COLORREF colour, UINT align) {
  const std::wstring wide = Cp936ToUtf16(text);
  SetTextColor(m_dc, colour);
  SetTextAlign(m_dc, align);
  TextOutW(m_dc, at.x, at.y, wide.data(), static_cast<int>(wide.size()));
}

CSize Win32Painting::GetTextExtent(std::string_view text) {
  const std::wstring wide = Cp936ToUtf16(text);
  SIZE size{};
  if (!GetTextExtentPoint32W(m_dc, wide.data(), static_cast<int>(wide.size()), &size)) return {};
  return {size.cx, size.cy};
}
