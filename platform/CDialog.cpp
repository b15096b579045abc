#include "platform/CDialog.h"

#include "platform/CWinApp.h"
#include "platform/CommandIds.h"
#include "platform/Diagnostics.h"
#include "platform/DialogHost.h"
#include "platform/ModalOwner.h"
#include "platform/ModalWindow.h"
#include "platform/Resources.h"
#include "platform/Styles.h"

#include <memory>

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDHelp(nIDTemplate), m_nIDTemplate(nIDTemplate) {
  m_pParentWnd = pParentWnd;
}

CDialog::~CDialog() = default;

MESSAGE_MAP(CDialog, CWnd, OnMessage(WM_COMMAND, 0, static_cast<UINT>(IDOK), &CDialog::OnOK),
            OnMessage(WM_COMMAND, 0, static_cast<UINT>(IDCANCEL), &CDialog::OnCancel),
            OnMessage(WM_COMMANDHELP, &CDialog::OnCommandHelp), OnMessage(WM_INITDIALOG, &CDialog::HandleInitDialog))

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
  switch (message) {
    case WM_INITDIALOG: return TRUE;  // the focus goes to the first tab stop
    case WM_CLOSE: SendMessage(WM_COMMAND, static_cast<WPARAM>(IDCANCEL), 0); return 0;
    default: return CWnd::DefWindowProc(message, wParam, lParam);
  }
}

int CDialog::DoModal() {
  const DialogTemplate* tmpl = FindDialogTemplate(m_nIDTemplate);
  if (tmpl == nullptr) {
    AfxDiagnostic("Warning: dialog template %u not found.", m_nIDTemplate);
    return -1;
  }
  ModalWindows* windows = AfxGetModalWindows();
  if (windows == nullptr) {
    AfxDiagnostic("Error: no windowing layer to run dialog %u.", m_nIDTemplate);
    return -1;
  }

  CWnd* owner = FindModalOwner(GetParent()).owner;
  if (owner == this) owner = nullptr;
  const std::unique_ptr<ModalWindow> window =
      windows->CreateModalWindow(*this, *tmpl, owner != nullptr ? owner->GetSafeHwnd() : nullptr);
  if (window == nullptr) {
    AfxDiagnostic("Warning: the window of dialog %u could not be created.", m_nIDTemplate);
    return -1;
  }

  // What the run changes is put back in this order when it ends, by an exception too:
  // the run's mark, the owner's active pop-up, the owner's input; then the window goes.
  struct WindowGoes {
    CDialog& dialog;
    ~WindowGoes() { dialog.DetachHost(); }
  } windowGoes{*this};
  const ScopedDisable disabledOwner(owner);
  const ScopedActivePopup activePopup(owner, this);
  struct RunMark {
    bool& running;
    ~RunMark() { running = false; }
  } runMark{m_bInModalRun};

  m_modalResult.reset();
  m_bInModalRun = true;
  // The owner is disabled already while the window opens, as the dialog's placement expects.
  switch (window->OpenModal()) {
    case ModalWindow::Opening::kByTheFramework: OpenWindow(*window); break;
    case ModalWindow::Opening::kByTheDialogManager: break;
    case ModalWindow::Opening::kFailed:
      AfxDiagnostic("Warning: the window of dialog %u could not be opened.", m_nIDTemplate);
      return -1;
  }
  if (!m_modalResult) window->RunModal();
  return m_modalResult.value_or(-1);
}

LRESULT CDialog::InitDialogWindow(DialogHost& window) {
  AttachHost(&window);
  return SendMessage(WM_INITDIALOG);
}

LRESULT CDialog::OpenWindow(DialogHost& window) {
  const LRESULT answer = InitDialogWindow(window);
  if (answer != 0) FocusFirstTabStop();
  return answer;
}

void CDialog::FocusFirstTabStop() {
  const DialogTemplate* tmpl = FindDialogTemplate(m_nIDTemplate);
  if (tmpl == nullptr || m_host == nullptr) return;
  for (const DialogItemTemplate& item : tmpl->items) {
    if ((item.style & (WS_TABSTOP | WS_VISIBLE | WS_DISABLED)) != (WS_TABSTOP | WS_VISIBLE)) continue;
    if (HWND control = m_host->FindControl(item.id)) m_host->SetFocus(control);
    return;
  }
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
  if (m_bInModalRun) m_modalResult = nResult;
  if (m_host != nullptr) m_host->EndDialog(nResult);
  else AfxDiagnostic("Error: EndDialog called on a dialog without a window.");
}

void CDialog::MapDialogRect(CRect* rect) const {
  if (m_host != nullptr && rect != nullptr) *rect = m_host->MapDialogRect(*rect);
}

LRESULT CDialog::OnCommandHelp(WPARAM, LPARAM) {
  CWinApp* app = AfxGetApp();
  if (app == nullptr || m_nIDHelp == 0) return FALSE;
  app->WinHelp(HID_BASE_RESOURCE + m_nIDHelp, HELP_CONTEXT);
  return TRUE;
}
