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

  PLATFORM_PAINT_CONTEXT_OPERATIONS
  // A printer's page, or a preview's at its scale; a window that selects none keeps its dialog font.
  void SelectFont(const CFont& font) override;

private:
  HDC m_dc;
  int m_saved;
  HFONT m_font = nullptr;  // the font selected last, made here
};
