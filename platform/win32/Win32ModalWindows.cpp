#include "platform/win32/Win32ModalWindows.h"

#include "platform/win32/Win32DialogHost.h"

Win32ModalWindows::Win32ModalWindows() {
  // The list view's class is registered by the common controls 6 the manifest asks for.
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&controls);
}

std::unique_ptr<ModalWindow> Win32ModalWindows::CreateModalWindow(CDialog& dialog, const DialogTemplate& tmpl,
                                                                  HWND owner) {
  return std::make_unique<Win32DialogHost>(dialog, tmpl, owner);
}
