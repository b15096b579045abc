#include "platform/ModalOwner.h"

#include "platform/CWinApp.h"
#include "platform/CWnd.h"

ModalOwner FindModalOwner(CWnd* start) {
  if (start == nullptr) {
    CWinApp* app = AfxGetApp();
    start = app != nullptr ? app->m_pMainWnd : nullptr;
  }
  if (start == nullptr) return {};

  ModalOwner found;
  found.top = start;
  while (found.top->GetParent() != nullptr) found.top = found.top->GetParent();
  found.owner = start->GetLastActivePopup();
  // A window object whose window is gone, or not yet made, owns nothing.
  if (found.owner != nullptr && found.owner->GetWindow() == nullptr) found.owner = nullptr;
  return found;
}

ScopedDisable::ScopedDisable(CWnd* window) {
  if (window == nullptr || !window->IsWindowEnabled()) return;
  window->EnableWindow(FALSE);
  m_disabled = window;
}

ScopedDisable::~ScopedDisable() {
  if (m_disabled != nullptr) m_disabled->EnableWindow(TRUE);
}

ScopedActivePopup::ScopedActivePopup(CWnd* owner, CWnd* popup) : m_owner(owner) {
  if (m_owner == nullptr) return;
  m_previous = m_owner->m_pActivePopup;
  m_owner->m_pActivePopup = popup;
}

ScopedActivePopup::~ScopedActivePopup() {
  if (m_owner != nullptr) m_owner->m_pActivePopup = m_previous;
}
