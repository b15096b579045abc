#include "platform/qt/QtDialogHost.h"

#include "platform/CDialog.h"
#include "platform/CWinApp.h"
#include "platform/Diagnostics.h"
#include "platform/Messages.h"
#include "platform/Resources.h"

// The modal run of a dialog object: its owner held disabled while a host runs it.
int CDialog::DoModal() {
  const DialogTemplate* tmpl = FindDialogTemplate(TemplateId());
  if (tmpl == nullptr) {
    AfxDiagnostic("Warning: dialog template %u not found.", TemplateId());
    return -1;
  }

  // The owner: the main window's most recently active pop-up, when that is another window.
  CWinApp* app = AfxGetApp();
  CWnd* owner = app != nullptr && app->m_pMainWnd != nullptr && app->m_pMainWnd != this
                    ? app->m_pMainWnd->GetLastActivePopup()
                    : nullptr;
  if (owner == this || (owner != nullptr && owner->GetHost() == nullptr)) owner = nullptr;
  auto* ownerDialog = dynamic_cast<CDialog*>(owner);

  QtDialogHost host(this, *tmpl, owner != nullptr ? QtDialogHost::ToWidget(owner->GetSafeHwnd()) : nullptr);
  AttachHost(&host);
  m_nModalResult = -1;

  const bool disabledOwner = owner != nullptr && owner->IsWindowEnabled();
  if (disabledOwner) owner->EnableWindow(FALSE);
  CDialog* previousPopup = ownerDialog != nullptr ? ownerDialog->m_pActivePopup : nullptr;
  if (ownerDialog != nullptr) ownerDialog->m_pActivePopup = this;

  m_bInModalRun = true;
  const LRESULT focusFirst = SendMessage(WM_INITDIALOG);
  if (!host.Ended()) {
    if (focusFirst != 0) host.FocusFirstTabStop();
    host.Place();
    host.RunModal();
  }
  m_bInModalRun = false;

  if (ownerDialog != nullptr) ownerDialog->m_pActivePopup = previousPopup;
  if (disabledOwner) owner->EnableWindow(TRUE);
  host.Hide();
  if (host.Ended()) m_nModalResult = host.Result();
  DetachHost();
  return m_nModalResult;
}
