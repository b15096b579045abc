#include "platform/win32/Win32ModalWindows.h"

#include "platform/win32/Win32DialogHost.h"

std::unique_ptr<ModalWindow> Win32ModalWindows::CreateModalWindow(CDialog& dialog, const DialogTemplate& tmpl,
                                                                  HWND owner) {
  return std::make_unique<Win32DialogHost>(dialog, tmpl, owner);
}
