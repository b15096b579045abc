#pragma once

// What every test of the real windows shares, written once: the program's
// objects, the run of a dialog with a script inside its modal loop, typing,
// keys to the focus, watchers that reach into a window's own modal loop, the
// recorded help engine and the one timeout. Each concern is a Qt Test class in
// a file of its own, registered with KORVALE_WINDOW_TEST; the test program's
// main (WindowTestMain.cpp) runs every class registered in it.

#include "platform/Types.h"
#include "platform/qt/QtDialogHost.h"
#include "tests/platform/TestApp.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CDialog;
class CWnd;
class QAction;
class QLineEdit;
class QMenu;
class QtWindowSystem;

// How long a step may take before it counts as failed: generous, since under
// valgrind, a sanitizer or on a loaded machine a window takes seconds to come up.
constexpr int kWaitMs = 20000;

// --- the program -------------------------------------------------------------

using WindowTestFactory = std::function<std::unique_ptr<QObject>()>;

// Registers a test class with the program's main, at static initialisation.
struct WindowTestRegistration {
  explicit WindowTestRegistration(WindowTestFactory make);
};

#define KORVALE_WINDOW_TEST(Class) \
  static const WindowTestRegistration registration##Class([] { return std::unique_ptr<QObject>(new Class); })

// Runs every registered class, or only the one that the first argument names
// (test_window RefusalTest enterKeepsTheTypedText), handing the other
// arguments to Qt Test; a name no class has fails. The status is nonzero when
// any test failed.
int RunWindowTests(int argc, char** argv);

// The application object, named Pipe so captions are told from the program's
// own; its help file does not exist.
TestApp& TheWindowTestApp();

// The installed windowing layer's desktop.
QtWindowSystem& TheDesktop();

// --- windows and controls ------------------------------------------------------

QtDialogHost* HostOf(CWnd& wnd);
QWidget* ControlOf(CWnd& wnd, int id);
QLineEdit* EditOf(CWnd& wnd, int id);

// Runs `dialog` as the application's main window with `script` started inside
// its modal loop once the window is active, and ends the window afterwards if
// the script left it open. A watchdog well beyond any step's wait ends every
// modal window left open, so a stuck run fails instead of hanging. Returns
// DoModal's result.
int RunAsMainWindow(CDialog& dialog, const std::function<void(QtDialogHost&)>& script);

// --- the user ----------------------------------------------------------------

enum class Typing {
  kKeys,         // key by key
  kInputMethod,  // one commit of the input method, as Chinese is typed
  kPaste,        // through the clipboard
};

Q_DECLARE_METATYPE(Typing)

// Replaces the field's text with `text`, typed the given way; an empty text by Delete.
void TypeInto(QLineEdit* edit, const QString& text, Typing how = Typing::kKeys);

// The focus widget once the focus is inside `window`: activation is
// asynchronous, so a window just shown or uncovered may not have it yet.
// Null when it does not get there in time.
QWidget* FocusIn(QWidget* window);

// A key to whatever has the focus in `window`; false when nothing there gets it.
[[nodiscard]] bool KeyToFocus(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// The item of an open system menu that sends `command`.
QAction* ActionFor(QMenu* menu, UINT command);

// --- reaching into modal loops ---------------------------------------------------

// Calls `f` once with the first widget `find` returns, as soon as `ready`
// holds for it. A modal window or a menu runs its own event loop inside the
// call that opens it, so the test reaches it from a timer that fires inside
// that loop; the timer's interval is only how often it looks. Stops looking
// when it goes out of scope. A window left open by a failure (of `f`, or of
// `ready` within the wait) is closed so the run goes on.
class Watch {
public:
  Watch(std::function<QWidget*()> find, std::function<bool(QWidget*)> ready, std::function<void(QWidget*)> f);
  Watch(const Watch&) = delete;
  Watch& operator=(const Watch&) = delete;
  bool Fired() const { return m_fired; }

private:
  QTimer m_timer;
  QElapsedTimer m_seen;
  bool m_fired = false;
};

// The first modal window to show up that was not the modal window at arming
// time. Steps that need its focus wait for it themselves (FocusIn).
struct ModalWatch : Watch {
  explicit ModalWatch(std::function<void(QWidget*)> f);
};

// The menu that opens, once its activation has gone through. The platform
// activates a window asynchronously on showing it; a choice made before that
// leaves the menu's activation queued behind the window the choice opens, and
// the menu's owner, blocked by that window, ends up active instead of it.
struct PopupWatch : Watch {
  explicit PopupWatch(std::function<void(QWidget*)> f);
};

// Answers every message box that opens with Enter, for as long as it lives,
// and keeps their texts.
class BoxAnswerer {
public:
  BoxAnswerer();
  BoxAnswerer(const BoxAnswerer&) = delete;
  BoxAnswerer& operator=(const BoxAnswerer&) = delete;
  int Count() const { return static_cast<int>(m_texts.size()); }
  const QStringList& Texts() const { return m_texts; }

private:
  QTimer m_timer;
  QStringList m_texts;
};

// --- the help engine ----------------------------------------------------------

struct HelpCall {
  std::string file;
  UINT command;
  DWORD data;
};

// Puts a recording help engine on the desktop for as long as it lives.
class HelpRecorder {
public:
  explicit HelpRecorder(bool starts = true);
  ~HelpRecorder();
  HelpRecorder(const HelpRecorder&) = delete;
  HelpRecorder& operator=(const HelpRecorder&) = delete;

  std::vector<HelpCall> calls;
  bool starts;  // what the engine answers
};
