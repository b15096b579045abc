#include "platform/win32/Win32Profile.h"

#include "base/windows/Utf16.h"
#include "platform/Cp936.h"

#include "platform/Types.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

std::wstring SectionKey(const ProfileOwner& owner, std::string_view section) {
  return L"Software\\" + Cp936ToUtf16(owner.registryKey) + L"\\" + Cp936ToUtf16(owner.profileName) + L"\\" +
         Cp936ToUtf16(section);
}

// The section's key, opened to read or made to write; null when it cannot be.
class SectionKeyHandle {
public:
  SectionKeyHandle(const ProfileOwner& owner, std::string_view section, bool create, REGSAM access = KEY_READ) {
    const std::wstring path = SectionKey(owner, section);
    m_status = create ? RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                        KEY_READ | KEY_WRITE, nullptr, &m_key, nullptr)
                      : RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, access, &m_key);
    if (m_status != ERROR_SUCCESS) m_key = nullptr;
  }
  ~SectionKeyHandle() {
    if (m_key != nullptr) RegCloseKey(m_key);
  }
  SectionKeyHandle(const SectionKeyHandle&) = delete;
  SectionKeyHandle& operator=(const SectionKeyHandle&) = delete;
  HKEY Get() const { return m_key; }
  LSTATUS Status() const { return m_status; }  // of the opening or making

private:
  HKEY m_key = nullptr;
  LSTATUS m_status = ERROR_SUCCESS;
};

// A value of the section's key of the given type, as its bytes; none when absent or of another type.
std::optional<std::vector<BYTE>> ReadValue(const ProfileOwner& owner, std::string_view section, std::string_view entry,
                                           DWORD wantedType) {
  const SectionKeyHandle key(owner, section, false);
  if (key.Get() == nullptr) return std::nullopt;
  const std::wstring name = Cp936ToUtf16(entry);
  DWORD type = 0, size = 0;
  if (RegQueryValueExW(key.Get(), name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS || type != wantedType)
    return std::nullopt;
  std::vector<BYTE> bytes(size);
  if (RegQueryValueExW(key.Get(), name.c_str(), nullptr, &type, bytes.data(), &size) != ERROR_SUCCESS ||
      type != wantedType)
    return std::nullopt;
  bytes.resize(size);
  return bytes;
}

bool WriteValue(const ProfileOwner& owner, std::string_view section, std::string_view entry, DWORD type,
                const void* data, DWORD size) {
  const SectionKeyHandle key(owner, section, true);
  if (key.Get() == nullptr) return false;
  const std::wstring name = Cp936ToUtf16(entry);
  return RegSetValueExW(key.Get(), name.c_str(), 0, type, static_cast<const BYTE*>(data), size) == ERROR_SUCCESS;
}

bool DeleteValue(const ProfileOwner& owner, std::string_view section, std::string_view entry) {
  const SectionKeyHandle key(owner, section, false, KEY_SET_VALUE);
  if (key.Get() == nullptr) return key.Status() == ERROR_FILE_NOT_FOUND;  // no section: nothing to remove
  const LSTATUS status = RegDeleteValueW(key.Get(), Cp936ToUtf16(entry).c_str());
  return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
}

// The initialisation file: a bare name lies in the Windows folder, as the system's profile functions take it.
std::wstring IniFile(const ProfileOwner& owner) {
  std::wstring file = Utf8ToUtf16(owner.profileName);
  if (file.find_first_of(L"\\/:") != std::wstring::npos) return file;
  wchar_t folder[MAX_PATH] = {};
  const UINT length = GetWindowsDirectoryW(folder, MAX_PATH);
  return length > 0 && length < MAX_PATH ? std::wstring(folder, length) + L"\\" + file : file;
}

// The system's profile functions write a file they make in the ANSI code page,
// where Chinese becomes "?"; one that starts with a UTF-16 byte-order mark they
// keep in UTF-16. So a file not there yet starts as that mark alone.
void StartAsUtf16(const std::wstring& file) {
  const HANDLE handle =
      CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return;  // there already, or the write below reports the failure
  const unsigned char mark[] = {0xFF, 0xFE};
  DWORD written = 0;
  WriteFile(handle, mark, sizeof mark, &written, nullptr);
  CloseHandle(handle);
}

}  // namespace

std::optional<std::string> Win32Profile::ReadString(const ProfileOwner& owner, std::string_view section,
                                                    std::string_view entry) {
  if (!owner.registryKey.empty()) {
    const std::optional<std::vector<BYTE>> bytes = ReadValue(owner, section, entry, REG_SZ);
    if (!bytes) return std::nullopt;
    std::wstring text(bytes->size() / sizeof(wchar_t), L'\0');
    if (!text.empty()) std::memcpy(text.data(), bytes->data(), text.size() * sizeof(wchar_t));
    // The stored terminator, and any after it, are no part of the text.
    if (const std::size_t end = text.find(L'\0'); end != std::wstring::npos) text.resize(end);
    return Utf16ToCp936(text);
  }
  // An absent entry is told from an empty one by a default no text can hold.
  const std::wstring file = IniFile(owner), s = Cp936ToUtf16(section), e = Cp936ToUtf16(entry);
  const wchar_t* const absent = L"\x1\x2";
  std::vector<wchar_t> buffer(256);
  for (;;) {
    const DWORD length = GetPrivateProfileStringW(s.c_str(), e.c_str(), absent, buffer.data(),
                                                  static_cast<DWORD>(buffer.size()), file.c_str());
    if (length + 1 < buffer.size()) {
      const std::wstring text(buffer.data(), length);
      if (text == absent) return std::nullopt;
      return Utf16ToCp936(text);
    }
    buffer.resize(buffer.size() * 2);
  }
}

bool Win32Profile::WriteString(const ProfileOwner& owner, std::string_view section, std::string_view entry,
                               std::optional<std::string_view> value) {
  if (!owner.registryKey.empty()) {
    if (!value) return DeleteValue(owner, section, entry);
    const std::wstring text = Cp936ToUtf16(*value);
    return WriteValue(owner, section, entry, REG_SZ, text.c_str(),
                      static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
  }
  const std::wstring file = IniFile(owner), s = Cp936ToUtf16(section), e = Cp936ToUtf16(entry);
  const std::wstring text = value ? Cp936ToUtf16(*value) : std::wstring();
  if (value) StartAsUtf16(file);
  return WritePrivateProfileStringW(s.c_str(), e.c_str(), value ? text.c_str() : nullptr, file.c_str()) != FALSE;
}

std::optional<int> Win32Profile::ReadInt(const ProfileOwner& owner, std::string_view section, std::string_view entry) {
  if (owner.registryKey.empty()) return ProfileStore::ReadInt(owner, section, entry);
  const std::optional<std::vector<BYTE>> bytes = ReadValue(owner, section, entry, REG_DWORD);
  if (!bytes || bytes->size() != sizeof(DWORD)) return std::nullopt;
  DWORD value = 0;
  std::memcpy(&value, bytes->data(), sizeof value);
  return static_cast<int>(value);
}

bool Win32Profile::WriteInt(const ProfileOwner& owner, std::string_view section, std::string_view entry, int value) {
  if (owner.registryKey.empty()) return ProfileStore::WriteInt(owner, section, entry, value);
  const DWORD number = static_cast<DWORD>(value);
  return WriteValue(owner, section, entry, REG_DWORD, &number, sizeof number);
}
