#pragma once

#include "platform/ModalWindow.h"

// Modal runs on Windows: each dialog gets a Win32DialogHost, the window the
// dialog manager makes from the exe's template, owned by the owner's window.
class Win32ModalWindows final : public ModalWindows {
public:
  Win32ModalWindows();
  std::unique_ptr<ModalWindow> CreateModalWindow(CDialog& dialog, const DialogTemplate& tmpl, HWND owner) override;
};
