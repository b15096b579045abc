#include "platform/memory/MemoryDoModal.h"

#include "platform/CDialog.h"
#include "platform/CWinApp.h"
#include "platform/Resources.h"
#include "platform/memory/MemoryControlHost.h"

#include <utility>

namespace {
ModalRun& CurrentRun() {
  static ModalRun run;
  return run;
}
}  // namespace

ModalRun SetModalRun(ModalRun run) { return std::exchange(CurrentRun(), std::move(run)); }

int CDialog::DoModal() {
  const DialogTemplate* dialogTemplate = FindDialogTemplate(TemplateId());
  if (dialogTemplate == nullptr) return -1;

  // The owner is the parent, else the application's main window; it takes no
  // input while this dialog runs and knows it as its active pop-up.
  CWnd* owner = GetParent();
  if (owner == nullptr) {
    if (CWinApp* app = AfxGetApp(); app != nullptr && app->m_pMainWnd != this) owner = app->m_pMainWnd;
  }
  auto* ownerDialog = dynamic_cast<CDialog*>(owner);
  CDialog* previousPopup = ownerDialog != nullptr ? ownerDialog->m_pActivePopup : nullptr;
  const bool disableOwner = owner != nullptr && owner->IsWindowEnabled();

  MemoryControlHost host(*dialogTemplate);
  m_bInModalRun = true;
  m_nModalResult = -1;
  if (ownerDialog != nullptr) ownerDialog->m_pActivePopup = this;
  if (disableOwner) owner->EnableWindow(FALSE);

  host.Open(*this);
  if (!host.EndResult()) {
    if (const ModalRun run = CurrentRun()) run(*this, host);  // a copy: the run may replace the callback
  }

  if (disableOwner) owner->EnableWindow(TRUE);
  if (ownerDialog != nullptr) ownerDialog->m_pActivePopup = previousPopup;
  m_bInModalRun = false;
  host.Close();
  return host.EndResult() ? m_nModalResult : -1;
}
