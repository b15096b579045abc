#include "platform/CDataExchange.h"

#include "form/FormatFieldNumber.h"
#include "form/ParseFieldNumber.h"
#include "platform/CDialogItem.h"
#include "platform/CWinApp.h"
#include "platform/CWnd.h"
#include "platform/CommandIds.h"
#include "platform/Diagnostics.h"
#include "platform/DialogHost.h"
#include "platform/Exceptions.h"

#include <cstddef>
#include <string>
#include <string_view>

CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

HWND CDataExchange::PrepareCtrl(int nIDC) {
  if (nIDC == 0 || nIDC == -1) {
    AfxDiagnostic("Error: data exchange needs a control ID other than 0 and -1.");
    throw CNotSupportedException();
  }
  HWND control = m_pDlgWnd->GetDlgItem(nIDC);
  if (control == nullptr) {
    AfxDiagnostic("Error: no data exchange control with ID 0x%04X.", static_cast<unsigned>(nIDC) & 0xFFFFu);
    throw CNotSupportedException();
  }
  m_hWndLast = control;
  m_bLastIsEdit = FALSE;
  return control;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC) {
  HWND control = PrepareCtrl(nIDC);
  m_bLastIsEdit = TRUE;
  return control;
}

void CDataExchange::Fail() {
  if (!m_bSaveAndValidate) {
    AfxDiagnostic("Warning: CDataExchange::Fail called when not validating.");
  } else if (m_hWndLast != nullptr) {
    DialogHost* host = m_pDlgWnd->GetHost();
    host->SetFocus(m_hWndLast);
    if (m_bLastIsEdit) host->SelectAll(m_hWndLast);
  } else {
    AfxDiagnostic("Error: fail validation with no control to restore focus to.");
  }
  throw CUserException();
}

namespace {

// A new text of up to this many bytes is compared with the control's text as a
// buffer of this size reads it (its first 255 bytes); a longer one is always set.
constexpr std::size_t kCompareLimit = 256;

// Sets the control's text only when it changes, so a field that already shows
// its value keeps its caret and selection and sends no change notice.
void SetTextIfChanged(DialogHost& host, HWND control, std::string_view text) {
  if (text.size() <= kCompareLimit) {
    std::string current = host.GetText(control);
    if (current.size() > kCompareLimit - 1) current.resize(kCompareLimit - 1);
    if (current == text) return;
  }
  host.SetText(control, text);
}

template <class Number>
void ExchangeNumber(CDataExchange* pDX, int nIDC, Number& value, int precision) {
  HWND control = pDX->PrepareEditCtrl(nIDC);
  DialogHost& host = *pDX->m_pDlgWnd->GetHost();
  if (pDX->m_bSaveAndValidate) {
    // The whole text is judged: a tail past any length limit must not slip through.
    const std::optional<double> number = ParseFieldNumber(host.GetText(control));
    if (!number) {
      AfxMessageBox(IDP_NOT_A_NUMBER, MB_OK, static_cast<UINT>(-1));
      pDX->Fail();
    }
    value = static_cast<Number>(*number);
  } else {
    SetTextIfChanged(host, control, FormatFieldNumber(static_cast<double>(value), precision).view());
  }
}

}  // namespace

void DDX_Text(CDataExchange* pDX, int nIDC, float& value) {
  ExchangeNumber(pDX, nIDC, value, FieldPrecision(FieldKind::kSingle));
}

void DDX_Text(CDataExchange* pDX, int nIDC, double& value) {
  ExchangeNumber(pDX, nIDC, value, FieldPrecision(FieldKind::kDouble));
}

void DDX_Control(CDataExchange* pDX, int nIDC, CDialogItem& control) {
  pDX->PrepareCtrl(nIDC);
  control.Attach(pDX->m_pDlgWnd, nIDC);
}
