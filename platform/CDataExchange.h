#pragma once

#include "platform/Types.h"

class CDialogItem;
class CWnd;

// One exchange between a window's members and its controls.
class CDataExchange {
public:
  CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate);

  BOOL m_bSaveAndValidate;
  CWnd* m_pDlgWnd;
  HWND m_hWndLast = nullptr;
  BOOL m_bLastIsEdit = FALSE;

  // Find control `nIDC` and remember it as the one a failure goes back to.
  HWND PrepareCtrl(int nIDC);
  HWND PrepareEditCtrl(int nIDC);

  // Puts the focus (and for an edit, a whole-text selection) on the last
  // control and abandons the exchange with a CUserException.
  [[noreturn]] void Fail();
};

// One numeric field of the kind its member's type names: a float member is the
// single-precision field, a double member a double field (form/CalculatorQuantity.h).
void DDX_Text(CDataExchange* pDX, int nIDC, float& value);
void DDX_Text(CDataExchange* pDX, int nIDC, double& value);

// Attaches `control` to the dialog's control `nIDC`, in either direction; a
// missing control fails the exchange as a missing field does.
void DDX_Control(CDataExchange* pDX, int nIDC, CDialogItem& control);
