#include "platform/CDialog.h"

#include "platform/CWinApp.h"
#include "platform/CommandIds.h"
#include "platform/ControlHost.h"
#include "platform/Diagnostics.h"

// DoModal belongs to the windowing layer, which creates and runs the window.

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDHelp(nIDTemplate), m_nIDTemplate(nIDTemplate) {
  m_pParentWnd = pParentWnd;
}

CDialog::~CDialog() = default;

const MessageMap* CDialog::GetThisMessageMap() {
  static const MessageMapEntry entries[] = {
      OnCommand(static_cast<UINT>(IDOK), &CDialog::OnOK),
      OnCommand(static_cast<UINT>(IDCANCEL), &CDialog::OnCancel),
      OnMessage(WM_COMMANDHELP, &CDialog::OnCommandHelp),
      OnMessage(WM_INITDIALOG, &CDialog::HandleInitDialog),
  };
  static const MessageMap map{CWnd::GetThisMessageMap(), entries};
  return &map;
}

const MessageMap* CDialog::GetMessageMap() const { return GetThisMessageMap(); }

BOOL CDialog::OnCmdMsg(UINT id, UINT code) {
  if (CWnd::OnCmdMsg(id, code)) return TRUE;
  // Only the program's and the framework's commands travel on; control ids and
  // system commands stay with the window.
  if (id < 0x8000 || id > 0xEFFF) return FALSE;
  if (m_pParentWnd != nullptr && m_pParentWnd->OnCmdMsg(id, code)) return TRUE;
  CWinApp* app = AfxGetApp();
  return app != nullptr && app->OnCmdMsg(id, code) ? TRUE : FALSE;
}

LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CLOSE) {
    SendMessage(WM_COMMAND, static_cast<WPARAM>(IDCANCEL), 0);
    return 0;
  }
  return CWnd::DefWindowProc(message, wParam, lParam);
}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM) { return OnInitDialog(); }

BOOL CDialog::OnInitDialog() {
  if (!UpdateData(FALSE)) {
    AfxDiagnostic("Warning: UpdateData failed during dialog init.");
    EndDialog(-1);
    return FALSE;
  }
  return TRUE;
}

void CDialog::OnOK() {
  if (!UpdateData(TRUE)) {
    AfxDiagnostic("UpdateData failed during dialog termination.");
    return;
  }
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::EndDialog(int nResult) {
  if (m_bInModalRun) m_nModalResult = nResult;
  if (m_host != nullptr)
    m_host->EndDialog(nResult);
  else
    AfxDiagnostic("Error: EndDialog called on a dialog without a window.");
}

CWnd* CDialog::GetLastActivePopup() {
  return m_pActivePopup != nullptr ? m_pActivePopup->GetLastActivePopup() : this;
}

LRESULT CDialog::OnCommandHelp(WPARAM, LPARAM) {
  CWinApp* app = AfxGetApp();
  if (app == nullptr || m_nIDHelp == 0) return FALSE;
  app->WinHelp(HID_BASE_RESOURCE + m_nIDHelp, HELP_CONTEXT);
  return TRUE;
}
