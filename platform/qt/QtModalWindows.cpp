#include "platform/qt/QtModalWindows.h"

#include "platform/CDialog.h"
#include "platform/qt/QtDialogHost.h"
#include "platform/qt/QtHandles.h"

std::unique_ptr<ModalWindow> QtModalWindows::CreateModalWindow(CDialog& dialog, const DialogTemplate& tmpl,
                                                               HWND owner) {
  return std::make_unique<QtDialogHost>(&dialog, tmpl, WidgetOfHandle(owner));
}
