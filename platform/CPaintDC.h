#pragma once

#include "platform/Types.h"

class CWnd;

// Painting of a window for the scope of the object: BeginPaint on construction,
// EndPaint on destruction. Throws CResourceException when it cannot paint.
class CPaintDC {
public:
  explicit CPaintDC(CWnd* pWnd);
  ~CPaintDC();
  CPaintDC(const CPaintDC&) = delete;
  CPaintDC& operator=(const CPaintDC&) = delete;

  HDC GetSafeHdc() const { return m_hDC; }
  BOOL DrawIcon(int x, int y, HICON hIcon);

private:
  CWnd* m_pWnd;
  HDC m_hDC;
};
