#pragma once

#include "platform/DesktopExchange.h"

// The desktop's file dialogs and clipboard on Qt: QFileDialog, and QClipboard
// holding text/plain and text/html together.
class QtDesktopExchange final : public DesktopExchange {
public:
  QtDesktopExchange() { AfxSetDesktopExchange(this); }
  ~QtDesktopExchange() override { AfxSetDesktopExchange(nullptr); }
  QtDesktopExchange(const QtDesktopExchange&) = delete;
  QtDesktopExchange& operator=(const QtDesktopExchange&) = delete;

  std::optional<std::string> ChooseFileToOpen(HWND owner, std::string_view filter) override;
  std::optional<std::string> ChooseFileToSave(HWND owner, std::string_view filter,
                                              std::string_view suggestedName) override;
  bool SetClipboard(std::string_view text, std::string_view html) override;
  std::optional<std::string> ClipboardText() override;
};
