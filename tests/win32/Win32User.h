#pragma once

// A user at the real Win32 windows of the test's own thread, under Wine on an
// X server or on Windows: keys and clicks go through the system's input
// queue (SendInput) to whatever has the focus or lies under the point, and
// the thread's messages are processed as the innermost modal run's loop
// takes them, so the dialog manager does with them what it does with a
// user's. Texts are read back from the controls themselves.

#include "base/windows/Utf16.h"
#include "platform/Types.h"
#include "platform/win32/Win32DialogHost.h"
#include "tests/platform/TestApp.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class CDialog;

// How long a step may take before it counts as failed; a loaded machine takes seconds.
constexpr DWORD kWaitMs = 20000;

// The test program's application object, named Pipe so captions are told
// from the program's own; its help file does not exist.
TestApp& TheWindowTestApp();

// --- the thread's messages --------------------------------------------------

// Processes what is waiting, as the innermost modal run's loop would, until
// nothing more comes for a moment.
void ProcessWaitingMessages();

// Processes messages until `done` holds; false when it does not within `ms`.
bool WaitUntil(const std::function<bool()>& done, DWORD ms = kWaitMs);

// --- input --------------------------------------------------------------------

// One key with its modifiers held (VK_SHIFT, VK_CONTROL, VK_MENU), into the
// input queue only: for a modal loop of the system's to read itself.
void QueueKey(WORD key, std::initializer_list<WORD> modifiers = {});
// A left click at a point of the screen, or at the middle of `window`, into the queue only.
void QueueClick(POINT screen);
void QueueClick(HWND window);

// The same, then processed.
void PressKey(WORD key, std::initializer_list<WORD> modifiers = {});
void Click(POINT screen);
void Click(HWND window);

// Characters as an input method commits them (one VK_PACKET each), processed.
void TypeText(std::wstring_view text);

// Tab until `control` of `dialog` has the focus; false when it never gets it.
bool TabTo(HWND dialog, HWND control);
// Replaces the text of edit `id`: Tab to it, Home and Shift+End, then the
// text typed, or Delete for none.
void TypeInto(HWND dialog, int id, std::wstring_view text);

// The system menu opened with Alt+Space and the item that sends `command`
// taken with the arrows and Enter, as a user does who reads the menu.
void ChooseFromSystemMenu(HWND window, UINT command);

// A point of `window`'s close box on the screen; false when it shows none.
bool CloseBoxPoint(HWND window, POINT& point);

// --- what the windows show ----------------------------------------------------

std::wstring WindowText(HWND window);
std::string ShownText(HWND window);  // UTF-8

// The id of `dialog`'s control with the focus; 0 for none.
int FocusedControlId(HWND dialog);

// A list view's column heading, a row's text in a column, and where on the
// screen the middle of a row's label lies (the row scrolled into view), UTF-8.
std::string ListHeading(HWND list, int column);
std::string ListCell(HWND list, int row, int column);
POINT ListRowPoint(HWND list, int row);

struct MenuItemShown {
  std::string text;  // UTF-8; "-" for a separator
  UINT command;      // 0 for a separator
};
std::vector<MenuItemShown> MenuItems(HMENU menu);

// A message box of the system's, as it shows: owned by `owner`, its text in
// the static 0xFFFF.
struct SeenBox {
  HWND box = nullptr;
  std::string caption;
  std::string text;
  std::vector<std::string> buttons;  // their texts, in the box's order
  HWND owner = nullptr;
  bool ownerEnabled = true;
  bool exclamationIcon = false;  // the system's warning icon
};
HWND FindMessageBox(HWND owner);
SeenBox ReadMessageBox(HWND box);

// --- reaching into modal loops ------------------------------------------------

// Calls `act` once with the first window `find` returns. A modal window (a
// dialog's run, a message box, a menu) runs its own loop inside the call that
// opens it, so the test reaches it from a thread timer, which every loop of
// the thread dispatches; the interval is only how often it looks. Stops
// looking when it goes out of scope.
class Watch {
public:
  Watch(std::function<HWND()> find, std::function<void(HWND)> act);
  ~Watch();
  Watch(const Watch&) = delete;
  Watch& operator=(const Watch&) = delete;
  bool Fired() const { return m_fired; }

private:
  static void CALLBACK Tick(HWND, UINT, UINT_PTR id, DWORD);

  UINT_PTR m_timer = 0;
  std::function<HWND()> m_find;
  std::function<void(HWND)> m_act;
  bool m_fired = false;
};

// Reads every message box `owner` shows while this lives and closes it with a
// click on its first button.
class BoxAnswerer {
public:
  explicit BoxAnswerer(std::function<HWND()> owner);
  ~BoxAnswerer();
  BoxAnswerer(const BoxAnswerer&) = delete;
  BoxAnswerer& operator=(const BoxAnswerer&) = delete;
  const std::vector<SeenBox>& Seen() const { return m_seen; }

private:
  static void CALLBACK Tick(HWND, UINT, UINT_PTR id, DWORD);

  UINT_PTR m_timer = 0;
  std::function<HWND()> m_owner;
  std::vector<SeenBox> m_seen;
};

// --- runs ---------------------------------------------------------------------

// Whether `dialog`'s window is up: its run the innermost, shown and active.
Win32DialogHost* RunningHostOf(CDialog& dialog);

// Runs `dialog` with DoModal and `script` inside its run once the window is up
// (never, for a dialog ended while it opens); a window the script leaves open
// is broken off. A watchdog well beyond any step's wait ends every run and box
// left open, so a stuck test fails instead of hanging. Returns DoModal's result.
int RunDialog(CDialog& dialog, const std::function<void(Win32DialogHost&)>& script);

// The same with `dialog` as the application's main window, whose window must come up.
int RunAsMainWindow(CDialog& dialog, const std::function<void(Win32DialogHost&)>& script);
