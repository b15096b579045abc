#pragma once

#include "platform/Types.h"

class CWnd;
class DialogHost;

// A control of a dialog as an object of the dialog's class: attached once to
// the dialog and an id (DDX_Control), it finds its control each time it is
// used, so it stays safe to call while the dialog has no window; it then does
// nothing and reads as empty.
class CDialogItem {
public:
  void Attach(CWnd* pDialog, int nID);

  // Asks for the control's picture again (a drawing control).
  void Invalidate();

protected:
  DialogHost* Host() const;  // null while the dialog has no window
  HWND Handle() const;       // null when the window has no such control

private:
  CWnd* m_pDialog = nullptr;
  int m_nID = 0;
};
