#include "base/ProgramPath.h"

#include "base/windows/Utf16.h"

#include <windows.h>

#include <vector>

std::string ProgramPath() {
  // The module's name is as long as the path is: the buffer grows until it holds it whole.
  std::vector<wchar_t> wide(MAX_PATH);
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, wide.data(), static_cast<DWORD>(wide.size()));
    if (length == 0) return {};
    if (length < wide.size()) return Utf16ToUtf8({wide.data(), length});
    if (wide.size() >= 32768) return {};  // longer than any path Windows makes
    wide.resize(wide.size() * 2);
  }
}

std::size_t FileNameStart(std::string_view path) {
  const std::size_t separator = path.find_last_of("\\/:");
  return separator == std::string_view::npos ? 0 : separator + 1;
}
