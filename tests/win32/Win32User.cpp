#include "tests/win32/Win32User.h"

#include "platform/CDialog.h"
#include "platform/CWinApp.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

// Nothing more has come for this long: what an action set off is done.
constexpr DWORD kSettledMs = 30;

// What MsgWaitForMultipleObjects waits on: everything but timers, which a
// running Watch makes come for ever.
constexpr DWORD kWakeMask = QS_INPUT | QS_POSTMESSAGE | QS_SENDMESSAGE | QS_PAINT | QS_HOTKEY;

bool IsExtendedKey(WORD key) {
  switch (key) {
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    case VK_HOME:
    case VK_END:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_INSERT:
    case VK_DELETE: return true;
    default: return false;
  }
}

INPUT KeyInput(WORD key, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
  input.ki.dwFlags = (up ? KEYEVENTF_KEYUP : 0u) | (IsExtendedKey(key) ? KEYEVENTF_EXTENDEDKEY : 0u);
  return input;
}

void Send(std::vector<INPUT>& inputs) {
  const UINT sent = SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
  EXPECT_EQ(sent, inputs.size()) << "SendInput took " << sent << " of " << inputs.size() << " inputs";
}

void AddKey(std::vector<INPUT>& inputs, WORD key, std::initializer_list<WORD> modifiers) {
  for (const WORD modifier : modifiers) inputs.push_back(KeyInput(modifier, false));
  inputs.push_back(KeyInput(key, false));
  inputs.push_back(KeyInput(key, true));
  for (auto it = std::rbegin(modifiers); it != std::rend(modifiers); ++it) inputs.push_back(KeyInput(*it, true));
}

POINT MiddleOf(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

std::map<UINT_PTR, Watch*>& Watches() {
  static std::map<UINT_PTR, Watch*> watches;
  return watches;
}

std::map<UINT_PTR, BoxAnswerer*>& Answerers() {
  static std::map<UINT_PTR, BoxAnswerer*> answerers;
  return answerers;
}

bool IsClass(HWND window, const wchar_t* name) {
  wchar_t found[64] = {};
  GetClassNameW(window, found, 64);
  return std::wstring_view(found) == name;
}

}  // namespace

TestApp& TheWindowTestApp() {
  static TestApp app("Pipe", "C:\\nonexistent\\Pipe.HLP");
  return app;
}

// --- the thread's messages ----------------------------------------------------

void ProcessWaitingMessages() {
  for (;;) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) {
        PostQuitMessage(static_cast<int>(message.wParam));
        return;
      }
      if (Win32DialogHost* run = Win32DialogHost::InnermostRun()) {
        run->ProcessMessage(message);
      } else {
        TranslateMessage(&message);
        DispatchMessageW(&message);
      }
    }
    if (MsgWaitForMultipleObjects(0, nullptr, FALSE, kSettledMs, kWakeMask) == WAIT_TIMEOUT) return;
  }
}

bool WaitUntil(const std::function<bool()>& done, DWORD ms) {
  const ULONGLONG start = GetTickCount64();
  while (!done()) {
    if (GetTickCount64() - start > ms) return false;
    ProcessWaitingMessages();
  }
  return true;
}

// --- input --------------------------------------------------------------------

void QueueKey(WORD key, std::initializer_list<WORD> modifiers) {
  std::vector<INPUT> inputs;
  AddKey(inputs, key, modifiers);
  Send(inputs);
}

void QueueClick(POINT screen) {
  // Absolute positions are in 65536ths of the primary screen.
  const int width = GetSystemMetrics(SM_CXSCREEN);
  const int height = GetSystemMetrics(SM_CYSCREEN);
  std::vector<INPUT> inputs(3);
  for (INPUT& input : inputs) input.type = INPUT_MOUSE;
  inputs[0].mi.dx = MulDiv(screen.x, 65535, width - 1);
  inputs[0].mi.dy = MulDiv(screen.y, 65535, height - 1);
  inputs[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  inputs[2].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  Send(inputs);
}

void QueueClick(HWND window) { QueueClick(MiddleOf(window)); }

void PressKey(WORD key, std::initializer_list<WORD> modifiers) {
  QueueKey(key, modifiers);
  ProcessWaitingMessages();
}

void Click(POINT screen) {
  QueueClick(screen);
  ProcessWaitingMessages();
}

void Click(HWND window) { Click(MiddleOf(window)); }

void TypeText(std::wstring_view text) {
  std::vector<INPUT> inputs;
  for (const wchar_t unit : text) {
    for (const bool up : {false, true}) {
      INPUT input{};
      input.type = INPUT_KEYBOARD;
      input.ki.wScan = unit;
      input.ki.dwFlags = KEYEVENTF_UNICODE | (up ? KEYEVENTF_KEYUP : 0u);
      inputs.push_back(input);
    }
  }
  if (!inputs.empty()) Send(inputs);
  ProcessWaitingMessages();
}

bool TabTo(HWND dialog, HWND control) {
  // Once round every control at most.
  int steps = 1;
  for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) ++steps;
  for (int i = 0; i < steps && GetFocus() != control; ++i) PressKey(VK_TAB);
  return GetFocus() == control;
}

void TypeInto(HWND dialog, int id, std::wstring_view text) {
  HWND edit = GetDlgItem(dialog, id);
  ASSERT_NE(edit, nullptr) << "no control " << id;
  // A window that takes no input takes no Tab either; the typing then goes nowhere.
  const bool reached = TabTo(dialog, edit);
  if (!reached && IsWindowEnabled(dialog)) ADD_FAILURE() << "Tab never reached control " << id;
  PressKey(VK_HOME);
  PressKey(VK_END, {VK_SHIFT});
  if (text.empty()) PressKey(VK_DELETE);
  else TypeText(text);
}

void ChooseFromSystemMenu(HWND window, UINT command) {
  // The menu opens with its first item highlighted and Up wraps round to the
  // last, passing over separators, so the item is as many Ups away as it
  // stands from the end.
  const std::vector<MenuItemShown> items = MenuItems(GetSystemMenu(window, FALSE));
  int choosable = 0;
  int at = -1;
  for (const MenuItemShown& item : items) {
    if (item.command == 0) continue;
    if (item.command == command) at = choosable;
    ++choosable;
  }
  ASSERT_GE(at, 0) << "the system menu has no item 0x" << std::hex << command;
  std::vector<INPUT> inputs;
  AddKey(inputs, VK_SPACE, {VK_MENU});
  for (int i = 0; i < choosable - at; ++i) AddKey(inputs, VK_UP, {});
  AddKey(inputs, VK_RETURN, {});
  Send(inputs);
  ProcessWaitingMessages();
}

bool CloseBoxPoint(HWND window, POINT& point) {
  // The close box stands at the right of the title bar; the window tells where its parts are.
  RECT rect{};
  GetWindowRect(window, &rect);
  for (int y = rect.top; y < rect.top + 48 && y < rect.bottom; y += 2)
    for (int x = rect.right - 1; x > rect.right - 96 && x > rect.left; x -= 2)
      if (SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTCLOSE) {
        // A little inside the box rather than on its edge, where it still is.
        const POINT inside{x - 3, y + 3};
        point = SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(inside.x, inside.y)) == HTCLOSE ? inside : POINT{x, y};
        return true;
      }
  return false;
}

// --- what the windows show ----------------------------------------------------

std::wstring WindowText(HWND window) {
  if (window == nullptr) return {};
  const int length = GetWindowTextLengthW(window);
  std::wstring text(static_cast<std::size_t>(length > 0 ? length : 0) + 1, L'\0');
  const int copied = GetWindowTextW(window, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
  return text;
}

std::string ShownText(HWND window) { return Utf16ToUtf8(WindowText(window)); }

int FocusedControlId(HWND dialog) {
  HWND focus = GetFocus();
  while (focus != nullptr && focus != dialog) {
    const HWND parent = GetAncestor(focus, GA_PARENT);
    if (parent == dialog) return GetDlgCtrlID(focus);
    focus = parent;
  }
  return 0;
}

std::string ListHeading(HWND list, int column) {
  wchar_t text[256] = {};
  LVCOLUMNW item{};
  item.mask = LVCF_TEXT;
  item.pszText = text;
  item.cchTextMax = 256;
  SendMessageW(list, LVM_GETCOLUMNW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&item));
  return Utf16ToUtf8(text);
}

std::string ListCell(HWND list, int row, int column) {
  wchar_t text[256] = {};
  LVITEMW item{};
  item.iSubItem = column;
  item.pszText = text;
  item.cchTextMax = 256;
  SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
  return Utf16ToUtf8(text);
}

POINT ListRowPoint(HWND list, int row) {
  SendMessageW(list, LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE);
  RECT rect{};
  rect.left = LVIR_LABEL;
  EXPECT_TRUE(SendMessageW(list, LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&rect)))
      << "no row " << row;
  POINT middle{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
  ClientToScreen(list, &middle);
  return middle;
}

std::vector<MenuItemShown> MenuItems(HMENU menu) {
  std::vector<MenuItemShown> items;
  const int count = menu != nullptr ? GetMenuItemCount(menu) : 0;
  for (int i = 0; i < count; ++i) {
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_ID;
    GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info);
    if ((info.fType & MFT_SEPARATOR) != 0) {
      items.push_back({"-", 0});
      continue;
    }
    wchar_t text[256] = {};
    GetMenuStringW(menu, static_cast<UINT>(i), text, 256, MF_BYPOSITION);
    items.push_back({Utf16ToUtf8(text), info.wID});
  }
  return items;
}

HWND FindMessageBox(HWND owner) {
  struct Search {
    HWND owner;
    HWND found;
  } search{owner, nullptr};
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM data) -> BOOL {
        auto* s = reinterpret_cast<Search*>(data);
        // The system's box is a dialog whose text is its static 0xFFFF.
        if (IsWindowVisible(window) && IsClass(window, L"#32770") && GetWindow(window, GW_OWNER) == s->owner &&
            GetDlgItem(window, 0xFFFF) != nullptr) {
          s->found = window;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

SeenBox ReadMessageBox(HWND box) {
  SeenBox seen;
  seen.box = box;
  seen.caption = ShownText(box);
  seen.text = ShownText(GetDlgItem(box, 0xFFFF));
  seen.owner = GetWindow(box, GW_OWNER);
  seen.ownerEnabled = seen.owner != nullptr && IsWindowEnabled(seen.owner);
  const HICON warning = LoadIconW(nullptr, MAKEINTRESOURCEW(32515));  // IDI_WARNING, shared
  for (HWND child = GetWindow(box, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    if (IsClass(child, L"Button") && IsWindowVisible(child)) seen.buttons.push_back(ShownText(child));
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(child, GWL_STYLE));
    if (IsClass(child, L"Static") && (style & SS_TYPEMASK) == SS_ICON)
      seen.exclamationIcon =
          seen.exclamationIcon || reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0)) == warning;
  }
  return seen;
}

// --- reaching into modal loops ------------------------------------------------

Watch::Watch(std::function<HWND()> find, std::function<void(HWND)> act)
    : m_find(std::move(find)), m_act(std::move(act)) {
  m_timer = SetTimer(nullptr, 0, 10, &Tick);
  Watches()[m_timer] = this;
}

Watch::~Watch() {
  if (m_timer != 0) KillTimer(nullptr, m_timer);
  Watches().erase(m_timer);
}

void CALLBACK Watch::Tick(HWND, UINT, UINT_PTR id, DWORD) {
  const auto it = Watches().find(id);
  if (it == Watches().end()) return;
  Watch& watch = *it->second;
  if (watch.m_fired) return;
  HWND found = watch.m_find();
  if (found == nullptr) return;
  // Once: the act may run loops of its own, in which this timer fires again.
  watch.m_fired = true;
  KillTimer(nullptr, watch.m_timer);
  Watches().erase(watch.m_timer);
  watch.m_timer = 0;
  watch.m_act(found);
}

BoxAnswerer::BoxAnswerer(std::function<HWND()> owner) : m_owner(std::move(owner)) {
  m_timer = SetTimer(nullptr, 0, 10, &Tick);
  Answerers()[m_timer] = this;
}

BoxAnswerer::~BoxAnswerer() {
  KillTimer(nullptr, m_timer);
  Answerers().erase(m_timer);
}

void CALLBACK BoxAnswerer::Tick(HWND, UINT, UINT_PTR id, DWORD) {
  const auto it = Answerers().find(id);
  if (it == Answerers().end()) return;
  BoxAnswerer& answerer = *it->second;
  HWND box = FindMessageBox(answerer.m_owner());
  if (box == nullptr || (!answerer.m_seen.empty() && answerer.m_seen.back().box == box)) return;
  answerer.m_seen.push_back(ReadMessageBox(box));
  // The box's own loop takes the click; nothing is processed here.
  if (HWND button = FindWindowExW(box, nullptr, L"Button", nullptr)) QueueClick(button);
}

// --- runs ---------------------------------------------------------------------

Win32DialogHost* RunningHostOf(CDialog& dialog) {
  auto* host = dynamic_cast<Win32DialogHost*>(dialog.GetHost());
  if (host == nullptr || !host->IsRunning() || Win32DialogHost::InnermostRun() != host) return nullptr;
  const HWND window = host->Handle();
  return IsWindowVisible(window) && GetActiveWindow() == window ? host : nullptr;
}

namespace {

// Ends whatever is left open, innermost first, once the run has taken far too long.
class Watchdog {
public:
  Watchdog() : m_timer(SetTimer(nullptr, 0, 1000, &Tick)), m_start(GetTickCount64()) { Dogs()[m_timer] = this; }
  ~Watchdog() {
    KillTimer(nullptr, m_timer);
    Dogs().erase(m_timer);
  }
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

private:
  static std::map<UINT_PTR, Watchdog*>& Dogs() {
    static std::map<UINT_PTR, Watchdog*> dogs;
    return dogs;
  }
  static void CALLBACK Tick(HWND, UINT, UINT_PTR id, DWORD) {
    const auto it = Dogs().find(id);
    if (it == Dogs().end() || GetTickCount64() - it->second->m_start < 3 * kWaitMs) return;
    if (!it->second->m_barked) ADD_FAILURE() << "watchdog: closing the windows left open";
    it->second->m_barked = true;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM) -> BOOL {
          if (IsWindowVisible(window) && IsClass(window, L"#32770") && GetDlgItem(window, 0xFFFF) != nullptr)
            EndDialog(window, IDCANCEL);
          return TRUE;
        },
        0);
    if (Win32DialogHost* run = Win32DialogHost::InnermostRun()) run->BreakOff();
  }

  UINT_PTR m_timer;
  ULONGLONG m_start;
  bool m_barked = false;
};

}  // namespace

int RunDialog(CDialog& dialog, const std::function<void(Win32DialogHost&)>& script) {
  Watch start(
      [&dialog]() -> HWND {
        Win32DialogHost* host = RunningHostOf(dialog);
        return host != nullptr ? host->Handle() : nullptr;
      },
      [&dialog, &script](HWND) {
        auto* host = dynamic_cast<Win32DialogHost*>(dialog.GetHost());
        ProcessWaitingMessages();
        script(*host);
        // A window left open is broken off: its loop ends without a result.
        if (dialog.GetHost() == host && host->IsRunning()) host->BreakOff();
      });
  const Watchdog watchdog;
  return dialog.DoModal();
}

int RunAsMainWindow(CDialog& dialog, const std::function<void(Win32DialogHost&)>& script) {
  TestApp& app = TheWindowTestApp();
  app.m_pMainWnd = &dialog;
  bool up = false;
  const int result = RunDialog(dialog, [&](Win32DialogHost& host) {
    up = true;
    script(host);
  });
  app.m_pMainWnd = nullptr;
  EXPECT_TRUE(up) << "the dialog's window never came up";
  return result;
}
