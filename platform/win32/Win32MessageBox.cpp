#include "platform/win32/Win32MessageBox.h"

#include "platform/CWinApp.h"
#include "platform/Cp936.h"

#include <cwchar>

namespace {

thread_local Win32MessageBox* t_running = nullptr;

// The system's dialog class, which its boxes are made of: by atom or by name.
bool IsDialogClass(LPCWSTR name) {
  constexpr ULONG_PTR kDialogAtom = 0x8002;
  if (IS_INTRESOURCE(name)) return reinterpret_cast<ULONG_PTR>(name) == kDialogAtom;
  return std::wcscmp(name, L"#32770") == 0;
}

}  // namespace

Win32MessageBox::Win32MessageBox(HWND owner, std::string_view text, std::string_view caption, UINT style)
    : m_owner(owner), m_text(Cp936ToUtf16(text)), m_caption(Cp936ToUtf16(caption)), m_style(style) {}

bool Win32MessageBox::IsEnabled() { return m_box != nullptr && IsWindowEnabled(m_box) != FALSE; }

void Win32MessageBox::Enable(bool enable) {
  if (m_box != nullptr) EnableWindow(m_box, enable ? TRUE : FALSE);
}

LRESULT CALLBACK Win32MessageBox::CreationHook(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_CREATEWND && t_running != nullptr && t_running->m_box == nullptr) {
    const auto* creation = reinterpret_cast<const CBT_CREATEWNDW*>(lParam);
    // The box itself: the first top-level dialog made meanwhile (the system may make helper windows too).
    if ((creation->lpcs->style & WS_CHILD) == 0 && IsDialogClass(creation->lpcs->lpszClass))
      t_running->m_box = reinterpret_cast<HWND>(wParam);
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

// F1 in the box asks the main window for help, as in every host, and only
// once: left to the system, its help message reaches the box's owner twice
// under Wine, and the second one asks again after the first one's box.
LRESULT CALLBACK Win32MessageBox::HelpKeyHook(int code, WPARAM wParam, LPARAM lParam) {
  const auto* message = reinterpret_cast<const MSG*>(lParam);
  const HWND box = t_running != nullptr ? t_running->m_box : nullptr;
  if (code == MSGF_DIALOGBOX && box != nullptr && message->message == WM_KEYDOWN && message->wParam == VK_F1 &&
      GetKeyState(VK_SHIFT) >= 0 && GetKeyState(VK_CONTROL) >= 0 && GetKeyState(VK_MENU) >= 0 &&
      (message->hwnd == box || IsChild(box, message->hwnd) != FALSE)) {
    AfxHelpInMessageBox();
    return TRUE;
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

int Win32MessageBox::Run() {
  struct Running {
    Win32MessageBox& box;
    HHOOK hook;
    HHOOK helpKey;
    explicit Running(Win32MessageBox& b)
        : box(b), hook(SetWindowsHookExW(WH_CBT, &CreationHook, nullptr, GetCurrentThreadId())),
          helpKey(SetWindowsHookExW(WH_MSGFILTER, &HelpKeyHook, nullptr, GetCurrentThreadId())) {
      box.m_outer = t_running;
      t_running = &box;
    }
    ~Running() {
      if (helpKey != nullptr) UnhookWindowsHookEx(helpKey);
      if (hook != nullptr) UnhookWindowsHookEx(hook);
      t_running = box.m_outer;
      box.m_box = nullptr;
    }
  } running(*this);
  return MessageBoxW(m_owner, m_text.c_str(), m_caption.c_str(), m_style);
}
