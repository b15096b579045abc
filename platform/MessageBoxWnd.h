#pragma once

#include "platform/CWnd.h"

class MessageBoxWindow;

// A message box as the framework's windows see it while it shows: a window
// that owns what opens over it. It has no controls, paints nothing of the
// framework's and takes no part in a dialog's exchange.
class CMessageBoxWnd final : public CWnd {
public:
  explicit CMessageBoxWnd(MessageBoxWindow& box);
  ~CMessageBoxWnd() override;
};
