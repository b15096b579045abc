#pragma once

#include "platform/ModalWindow.h"

// Modal runs on Qt: each dialog gets a QtDialogHost, a QDialog built from its
// template, owned by the owner's window.
class QtModalWindows final : public ModalWindows {
public:
  std::unique_ptr<ModalWindow> CreateModalWindow(CDialog& dialog, const DialogTemplate& tmpl, HWND owner) override;
};
