#pragma once

#include "platform/DesktopExchange.h"

#include <optional>
#include <string>
#include <vector>

// File dialogs and a clipboard in memory, for tests: the names the "user"
// chooses are set beforehand, and what is put on the clipboard stays there.
class MemoryDesktopExchange final : public DesktopExchange {
public:
  MemoryDesktopExchange() : m_previous(AfxGetDesktopExchange()) { AfxSetDesktopExchange(this); }
  ~MemoryDesktopExchange() override { AfxSetDesktopExchange(m_previous); }
  MemoryDesktopExchange(const MemoryDesktopExchange&) = delete;
  MemoryDesktopExchange& operator=(const MemoryDesktopExchange&) = delete;

  std::optional<std::string> ChooseFileToOpen(HWND, std::string_view filter) override {
    filters.emplace_back(filter);
    return fileToChoose;
  }
  std::optional<std::string> ChooseFileToSave(HWND, std::string_view filter, std::string_view suggested) override {
    filters.emplace_back(filter);
    suggestedNames.emplace_back(suggested);
    return fileToChoose;
  }
  bool SetClipboard(std::string_view text, std::string_view html) override {
    clipboardText = std::string(text);
    clipboardHtml = std::string(html);
    return true;
  }
  std::optional<std::string> ClipboardText() override { return clipboardText; }

  std::optional<std::string> fileToChoose;  // none: the dialog is cancelled
  std::vector<std::string> filters, suggestedNames;
  std::optional<std::string> clipboardText;
  std::string clipboardHtml;

private:
  DesktopExchange* m_previous;
};
