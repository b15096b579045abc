#include "platform/ProgramNames.h"

#include <windows.h>

#include <vector>

std::string AfxProgramPath() {
  // The module's name is as long as the path is: the buffer grows until it holds it whole.
  std::vector<wchar_t> wide(MAX_PATH);
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, wide.data(), static_cast<DWORD>(wide.size()));
    if (length == 0) return {};
    if (length < wide.size()) {
      const int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(length), nullptr, 0, nullptr, nullptr);
      std::string utf8(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
      if (size > 0)
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(length), utf8.data(), size, nullptr, nullptr);
      return utf8;
    }
    if (wide.size() >= 32768) return {};  // longer than any path Windows makes
    wide.resize(wide.size() * 2);
  }
}

std::size_t FileNameStart(std::string_view path) {
  const std::size_t separator = path.find_last_of("\\/:");
  return separator == std::string_view::npos ? 0 : separator + 1;
}
