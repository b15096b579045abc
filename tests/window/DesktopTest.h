#pragma once

// What the window tests of one program share: the application object, a
// registry of Qt Test classes that the program's main runs in turn, and a way
// to run the calculator window with a script inside its modal loop.

#include "platform/CWinApp.h"
#include "platform/qt/QtDialogHost.h"

#include <QObject>

#include <functional>
#include <memory>

class CDialog;
class CWnd;
class QLineEdit;

// The application object the dialogs expect; its help command is the framework's.
class DesktopTestApp : public CWinApp {
public:
  const MessageMap* GetMessageMap() const override;
  static const MessageMap* GetThisMessageMap();
};

DesktopTestApp& TheDesktopTestApp();

using DesktopTestFactory = std::function<std::unique_ptr<QObject>()>;

// Registers a test class with the program's main, at static initialisation.
struct DesktopTestRegistration {
  explicit DesktopTestRegistration(DesktopTestFactory make);
};

#define KORVALE_DESKTOP_TEST(Class) \
  static const DesktopTestRegistration registration##Class([] { return std::unique_ptr<QObject>(new Class); })

// How long a step may take before the test gives up on it: generous, since a
// window on a loaded machine or under a sanitizer takes seconds to come up.
constexpr int kDesktopWait = 20000;

QtDialogHost* HostOf(CWnd& wnd);
QWidget* ControlOf(CWnd& wnd, int id);
QLineEdit* EditOf(CWnd& wnd, int id);

// Runs `dialog` as the application's main window with `script` started inside
// its modal loop once the window is active; ends the window afterwards if the
// script left it open. Returns DoModal's result.
int RunAsMainWindow(CDialog& dialog, const std::function<void(QtDialogHost&)>& script);
