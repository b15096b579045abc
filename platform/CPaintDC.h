#pragma once

#include "platform/CDC.h"

// Painting of a window for the scope of the object: BeginPaint on construction,
// EndPaint on destruction. Throws CResourceException when it cannot paint.
class CPaintDC : public CDC {
public:
  explicit CPaintDC(CWnd* pWnd);
  ~CPaintDC();
};
