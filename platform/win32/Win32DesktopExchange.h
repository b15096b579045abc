#pragma once

#include "platform/DesktopExchange.h"

// The desktop's file dialogs and clipboard on Win32: the common dialogs'
// GetOpenFileNameW and GetSaveFileNameW, and the clipboard holding
// CF_UNICODETEXT and "HTML Format" together.
class Win32DesktopExchange final : public DesktopExchange {
public:
  Win32DesktopExchange() { AfxSetDesktopExchange(this); }
  ~Win32DesktopExchange() override { AfxSetDesktopExchange(nullptr); }
  Win32DesktopExchange(const Win32DesktopExchange&) = delete;
  Win32DesktopExchange& operator=(const Win32DesktopExchange&) = delete;

  std::optional<std::string> ChooseFileToOpen(HWND owner, std::string_view filter) override;
  std::optional<std::string> ChooseFileToSave(HWND owner, std::string_view filter,
                                              std::string_view suggestedName) override;
  bool SetClipboard(std::string_view text, std::string_view html) override;
  std::optional<std::string> ClipboardText() override;
};

// The "HTML Format" clipboard's bytes for an HTML fragment (UTF-8): the
// header of offsets, then the document with the fragment marked.
std::string ClipboardHtml(std::string_view fragment);
