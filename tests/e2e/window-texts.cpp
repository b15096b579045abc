// Prints what the visible top-level windows of the desktop say, for the
// end-to-end run under Wine: a message box there copies nothing to the
// clipboard, so its text is asked of the system instead.
//   window-texts
// One line a window, topmost first, in UTF-8: its caption, then the text of
// each of its static controls that has one, each after a tab.

#include <windows.h>

#include <cstddef>
#include <iterator>
#include <string>

namespace {

std::string Utf8(const wchar_t* text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (size <= 1) return {};
  std::string bytes(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), size, nullptr, nullptr);
  bytes.pop_back();
  return bytes;
}

std::string TextOf(HWND window) {
  wchar_t text[1024] = {};
  GetWindowTextW(window, text, static_cast<int>(std::size(text)));
  return Utf8(text);
}

BOOL CALLBACK AddStatic(HWND child, LPARAM line) {
  wchar_t name[32] = {};
  GetClassNameW(child, name, static_cast<int>(std::size(name)));
  if (lstrcmpiW(name, L"Static") == 0) {
    if (const std::string text = TextOf(child); !text.empty()) *reinterpret_cast<std::string*>(line) += '\t' + text;
  }
  return TRUE;
}

BOOL CALLBACK AddWindow(HWND window, LPARAM out) {
  if (IsWindowVisible(window) == FALSE) return TRUE;
  std::string line = TextOf(window);
  EnumChildWindows(window, &AddStatic, reinterpret_cast<LPARAM>(&line));
  *reinterpret_cast<std::string*>(out) += line + '\n';
  return TRUE;
}

}  // namespace

int main() {
  std::string out;
  EnumWindows(&AddWindow, reinterpret_cast<LPARAM>(&out));
  DWORD written = 0;
  return WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), out.data(), static_cast<DWORD>(out.size()), &written, nullptr) !=
                 FALSE
             ? 0
             : 1;
}
