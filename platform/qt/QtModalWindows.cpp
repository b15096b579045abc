#include "platform/qt/QtModalWindows.h"

#include "platform/CDialog.h"
#include "platform/qt/QtDialogHost.h"

std::unique_ptr<ModalWindow> QtModalWindows::CreateModalWindow(CDialog& dialog, const DialogTemplate& tmpl,
                                                               HWND owner) {
  return std::make_unique<QtDialogHost>(&dialog, tmpl, QtDialogHost::ToWidget(owner));
}
