#pragma once

#include "platform/Types.h"

#include <optional>
#include <string>
#include <string_view>

// What a window exchanges with the desktop beyond its own controls: files the
// user names in the system's file dialogs, and the clipboard. File names and
// clipboard texts are UTF-8. The windowing layer's entry point installs the
// real one; tests install one of their own.
class DesktopExchange {
public:
  virtual ~DesktopExchange() = default;

  // The file the user chose, or none when the dialog was cancelled. `filter`
  // names the kinds of file: "CSV 表格|*.csv|所有文件|*" (UTF-8).
  virtual std::optional<std::string> ChooseFileToOpen(HWND owner, std::string_view filter) = 0;
  virtual std::optional<std::string> ChooseFileToSave(HWND owner, std::string_view filter,
                                                      std::string_view suggestedName) = 0;

  // The clipboard: plain text and the same as an HTML fragment (a table),
  // together; false when the clipboard cannot be had.
  virtual bool SetClipboard(std::string_view text, std::string_view html) = 0;
  // The clipboard's plain text; none when it holds no text.
  virtual std::optional<std::string> ClipboardText() = 0;
};

DesktopExchange* AfxGetDesktopExchange();  // null while none is installed
void AfxSetDesktopExchange(DesktopExchange* exchange);

// A file's whole bytes, by its UTF-8 name; false with `problem` (the system's
// words, one line) when it cannot be read or written. Writing goes through a
// file beside the target, renamed over it once complete, so a failure leaves
// the old file as it was.
bool AfxReadFileBytes(std::string_view utf8Path, std::string& bytes, std::string& problem);
bool AfxWriteFileBytes(std::string_view utf8Path, std::string_view bytes, std::string& problem);
