#include "base/windows/Utf16.h"

#include <windows.h>

#include <climits>

namespace {

int Length(std::size_t size) { return size < INT_MAX ? static_cast<int>(size) : INT_MAX; }

}  // namespace

std::wstring Utf8ToUtf16(std::string_view utf8) {
  if (utf8.empty()) return {};
  const int length = Length(utf8.size());
  const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(size > 0 ? size : 0), L'\0');
  if (size > 0) MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, wide.data(), size);
  return wide;
}

std::string Utf16ToUtf8(std::wstring_view utf16) {
  if (utf16.empty()) return {};
  const int length = Length(utf16.size());
  const int size = WideCharToMultiByte(CP_UTF8, 0, utf16.data(), length, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
  if (size > 0) WideCharToMultiByte(CP_UTF8, 0, utf16.data(), length, utf8.data(), size, nullptr, nullptr);
  return utf8;
}

bool StrictUtf8ToUtf16(std::string_view utf8, std::wstring& utf16) {
  utf16.clear();
  if (utf8.empty()) return true;
  const int length = Length(utf8.size());
  const int size = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), length, nullptr, 0);
  if (size <= 0) return false;
  utf16.resize(static_cast<std::size_t>(size));
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), length, utf16.data(), size);
  return true;
}

std::size_t Utf8ToUtf16(std::string_view utf8, wchar_t* utf16, std::size_t capacity) {
  if (utf8.empty()) return 0;
  const int units = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), Length(utf8.size()), utf16, Length(capacity));
  return units > 0 ? static_cast<std::size_t>(units) : 0;
}

std::size_t Utf16ToUtf8(std::wstring_view utf16, char* utf8, std::size_t capacity) {
  if (utf16.empty()) return 0;
  const int bytes =
      WideCharToMultiByte(CP_UTF8, 0, utf16.data(), Length(utf16.size()), utf8, Length(capacity), nullptr, nullptr);
  return bytes > 0 ? static_cast<std::size_t>(bytes) : 0;
}
