#include "platform/win32/Win32WindowSystem.h"

#include "base/windows/Utf16.h"
#include "platform/CommandIds.h"
#include "platform/win32/Win32MessageBox.h"

#include <string>

namespace {

bool IsFile(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

}  // namespace

std::unique_ptr<MessageBoxWindow> Win32WindowSystem::CreateMessageBox(HWND owner, std::string_view text,
                                                                      std::string_view caption, UINT style) {
  return std::make_unique<Win32MessageBox>(owner, text, caption, style);
}

bool Win32WindowSystem::WinHelp(HWND window, std::string_view helpFile, UINT command, DWORD data) {
  // Nothing to close when no engine was ever started.
  if (command == HELP_QUIT && !m_helpStarted) return true;
  // The framework's paths are UTF-8 on Windows (platform/ProgramNames.h).
  const std::wstring path = Utf8ToUtf16(helpFile);
  if (path.empty() || !IsFile(path)) return false;
  const bool started = ::WinHelpW(window, path.c_str(), command, data) != FALSE;
  m_helpStarted = m_helpStarted || started;
  return started;
}

bool Win32WindowSystem::OpenDocument(std::string_view path) {
  const std::wstring wide = Utf8ToUtf16(path);
  if (wide.empty() || !IsFile(wide)) return false;
  // shell32 is loaded only now: the program's start does not pay for it.
  const HMODULE shell = LoadLibraryW(L"shell32.dll");
  if (shell == nullptr) return false;
  using ShellExecuteFunction = HINSTANCE(WINAPI*)(HWND, LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR, INT);
  const auto execute =
      reinterpret_cast<ShellExecuteFunction>(reinterpret_cast<void (*)()>(GetProcAddress(shell, "ShellExecuteW")));
  if (execute == nullptr) return false;
  // ShellExecuteW's success is a value above 32.
  const INT_PTR opened =
      reinterpret_cast<INT_PTR>(execute(nullptr, L"open", wide.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
  if (opened > 32) return true;
  // No program is associated with the file's type (a Wine prefix has none
  // for .txt): Notepad, which every Windows has, reads the guide.
  constexpr INT_PTR kNoAssociation = 31;  // SE_ERR_NOASSOC
  if (opened != kNoAssociation) return false;
  const std::wstring quoted = L"\"" + wide + L"\"";
  return reinterpret_cast<INT_PTR>(execute(nullptr, L"open", L"notepad.exe", quoted.c_str(), nullptr, SW_SHOWNORMAL)) >
         32;
}

int Win32WindowSystem::GetSystemMetrics(int index) { return ::GetSystemMetrics(index); }

HICON Win32WindowSystem::LoadIcon(UINT id) {
  return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id), IMAGE_ICON,
                                       ::GetSystemMetrics(SM_CXICON), ::GetSystemMetrics(SM_CYICON), LR_SHARED));
}
