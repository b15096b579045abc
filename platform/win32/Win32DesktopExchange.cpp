#include "platform/win32/Win32DesktopExchange.h"

#include "base/windows/Utf16.h"
#include "platform/SystemHeaders.h"

#include <commdlg.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// "CSV 表格|*.csv|所有文件|*" as the common dialogs take it: pairs ended by
// NULs, the list by another.
std::wstring SystemFilter(std::string_view filter) {
  std::wstring wide = Utf8ToUtf16(filter);
  for (wchar_t& c : wide)
    if (c == L'|') c = L'\0';
  if (wide.empty() || wide.back() != L'\0') wide.push_back(L'\0');
  wide.push_back(L'\0');
  return wide;
}

std::optional<std::string> Choose(HWND owner, std::string_view filter, std::string_view suggested, bool save) {
  std::vector<wchar_t> name(32768, L'\0');
  const std::wstring start = Utf8ToUtf16(suggested);
  start.copy(name.data(), std::min(start.size(), name.size() - 1));
  const std::wstring filters = SystemFilter(filter);
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = filters.c_str();
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = name.data();
  dialog.nMaxFile = static_cast<DWORD>(name.size());
  dialog.lpstrDefExt = L"csv";
  dialog.Flags = OFN_EXPLORER | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST | (save ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST);
  const BOOL chosen = save ? GetSaveFileNameW(&dialog) : GetOpenFileNameW(&dialog);
  if (chosen == FALSE) return std::nullopt;
  return Utf16ToUtf8(name.data());
}

}  // namespace

std::optional<std::string> Win32DesktopExchange::ChooseFileToOpen(HWND owner, std::string_view filter) {
  return Choose(owner, filter, {}, false);
}

std::optional<std::string> Win32DesktopExchange::ChooseFileToSave(HWND owner, std::string_view filter,
                                                                  std::string_view suggestedName) {
  return Choose(owner, filter, suggestedName, true);
}

std::string ClipboardHtml(std::string_view fragment) {
  // Offsets are of bytes from the start of the header, ten digits each, so
  // the header's length is known before they are.
  const std::string before = "<html><body>\r\n<!--StartFragment-->";
  const std::string after = "<!--EndFragment-->\r\n</body></html>";
  const char* layout =
      "Version:0.9\r\nStartHTML:%010zu\r\nEndHTML:%010zu\r\nStartFragment:%010zu\r\nEndFragment:%010zu\r\n";
  char header[160];
  const int headerLength =
      std::snprintf(header, sizeof header, layout, std::size_t{0}, std::size_t{0}, std::size_t{0}, std::size_t{0});
  const auto startHtml = static_cast<std::size_t>(headerLength);
  const std::size_t startFragment = startHtml + before.size();
  const std::size_t endFragment = startFragment + fragment.size();
  const std::size_t endHtml = endFragment + after.size();
  std::snprintf(header, sizeof header, layout, startHtml, endHtml, startFragment, endFragment);
  return std::string(header) + before + std::string(fragment) + after;
}

bool Win32DesktopExchange::SetClipboard(std::string_view text, std::string_view html) {
  if (OpenClipboard(nullptr) == FALSE) return false;
  EmptyClipboard();
  bool ok = true;
  const auto put = [&](UINT format, const void* bytes, std::size_t size) {
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
    if (memory == nullptr) {
      ok = false;
      return;
    }
    std::memcpy(GlobalLock(memory), bytes, size);
    GlobalUnlock(memory);
    if (SetClipboardData(format, memory) == nullptr) {
      GlobalFree(memory);
      ok = false;
    }
  };
  // CRLF between lines, as Windows' text is.
  std::wstring wide;
  for (const wchar_t c : Utf8ToUtf16(text)) {
    if (c == L'\n') wide.push_back(L'\r');
    wide.push_back(c);
  }
  put(CF_UNICODETEXT, wide.c_str(), (wide.size() + 1) * sizeof(wchar_t));
  const UINT htmlFormat = RegisterClipboardFormatW(L"HTML Format");
  const std::string htmlBytes = ClipboardHtml(html);
  if (htmlFormat != 0) put(htmlFormat, htmlBytes.c_str(), htmlBytes.size() + 1);
  CloseClipboard();
  return ok;
}

std::optional<std::string> Win32DesktopExchange::ClipboardText() {
  if (OpenClipboard(nullptr) == FALSE) return std::nullopt;
  std::optional<std::string> text;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
      text = Utf16ToUtf8(chars);
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}
