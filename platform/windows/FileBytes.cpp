#include "base/windows/Utf16.h"
#include "platform/DesktopExchange.h"
#include "platform/SystemHeaders.h"

#include <algorithm>
#include <string>

namespace {

std::string SystemWords(DWORD error) {
  wchar_t* text = nullptr;
  const DWORD length =
      FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                     nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::wstring words(text != nullptr ? text : L"", length);
  if (text != nullptr) LocalFree(text);
  while (!words.empty() && (words.back() == L'\n' || words.back() == L'\r' || words.back() == L'.')) words.pop_back();
  return words.empty() ? "error " + std::to_string(error) : Utf16ToUtf8(words);
}

}  // namespace

bool AfxReadFileBytes(std::string_view utf8Path, std::string& bytes, std::string& problem) {
  const HANDLE file = CreateFileW(Utf8ToUtf16(utf8Path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    problem = SystemWords(GetLastError());
    return false;
  }
  bytes.clear();
  char buffer[65536];
  DWORD got = 0;
  bool ok = true;
  while ((ok = ReadFile(file, buffer, sizeof buffer, &got, nullptr) != FALSE) && got > 0) bytes.append(buffer, got);
  if (!ok) problem = SystemWords(GetLastError());
  CloseHandle(file);
  return ok;
}

bool AfxWriteFileBytes(std::string_view utf8Path, std::string_view bytes, std::string& problem) {
  const std::wstring path = Utf8ToUtf16(utf8Path);
  const std::wstring partial = path + L".part";
  const HANDLE file =
      CreateFileW(partial.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    problem = SystemWords(GetLastError());
    return false;
  }
  bool ok = true;
  std::size_t done = 0;
  while (ok && done < bytes.size()) {
    DWORD wrote = 0;
    const auto piece = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 20));
    ok = WriteFile(file, bytes.data() + done, piece, &wrote, nullptr) != FALSE;
    done += wrote;
  }
  DWORD error = ok ? 0 : GetLastError();
  if (CloseHandle(file) == FALSE && ok) {
    ok = false;
    error = GetLastError();
  }
  if (ok && MoveFileExW(partial.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING) == FALSE) {
    ok = false;
    error = GetLastError();
  }
  if (!ok) {
    DeleteFileW(partial.c_str());
    problem = SystemWords(error);
  }
  return ok;
}
