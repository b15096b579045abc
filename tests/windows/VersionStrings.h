#pragma once

#include <windows.h>

#include <cwchar>
#include <optional>
#include <string>
#include <vector>

// A string of a version block, as Explorer asks for it: the block's first
// translation, then the key; none when the block has no such string.
inline std::optional<std::wstring> VersionStringIn(std::vector<unsigned char>& block, const std::wstring& key) {
  void* value = nullptr;
  UINT length = 0;
  if (block.empty() || !VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", &value, &length) || length < 4)
    return std::nullopt;
  const auto* translation = static_cast<const WORD*>(value);
  wchar_t path[64];
  std::swprintf(path, 64, L"\\StringFileInfo\\%04X%04X\\", translation[0], translation[1]);
  if (!VerQueryValueW(block.data(), (path + key).c_str(), &value, &length)) return std::nullopt;
  return std::wstring(static_cast<const wchar_t*>(value));
}
