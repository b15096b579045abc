#include "platform/ModalWindow.h"

#include "platform/CDialog.h"

namespace {
ModalWindows* g_modalWindows = nullptr;
}

ModalWindows* AfxGetModalWindows() { return g_modalWindows; }

void AfxSetModalWindows(ModalWindows* windows) { g_modalWindows = windows; }

bool ModalWindow::OpenModal(CDialog& dialog) {
  dialog.OpenWindow(*this);
  return true;
}
