#include "tests/window/WindowFixture.h"

#include "platform/CDialog.h"
#include "platform/WindowSystem.h"
#include "platform/qt/QtWindowSystem.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTest>

#include <cstdio>
#include <string_view>
#include <utility>

namespace {

std::vector<WindowTestFactory>& Registry() {
  static std::vector<WindowTestFactory> factories;
  return factories;
}

void CloseWindow(QWidget* window) {
  if (auto* dialog = qobject_cast<QDialog*>(window)) dialog->done(-2);
  else window->close();
}

}  // namespace

WindowTestRegistration::WindowTestRegistration(WindowTestFactory make) { Registry().push_back(std::move(make)); }

int RunWindowTests(int argc, char** argv) {
  std::vector<std::unique_ptr<QObject>> tests;
  for (const WindowTestFactory& make : Registry()) tests.push_back(make());
  // A first argument that is no option names a class.
  if (argc > 1 && argv[1][0] != '-') {
    for (const std::unique_ptr<QObject>& test : tests) {
      if (std::string_view(test->metaObject()->className()) != argv[1]) continue;
      // The program's name stays first; the class's name is not Qt Test's.
      std::vector<char*> rest{argv[0]};
      rest.insert(rest.end(), argv + 2, argv + argc);
      return QTest::qExec(test.get(), static_cast<int>(rest.size()), rest.data());
    }
    // A misspelt name must not pass by running nothing, nor everything.
    std::fprintf(stderr, "no window test class named %s in this program\n", argv[1]);
    return 2;
  }
  int status = 0;
  for (const std::unique_ptr<QObject>& test : tests) status |= QTest::qExec(test.get(), argc, argv);
  return status;
}

TestApp& TheWindowTestApp() {
  static TestApp app("Pipe", "/nonexistent/Pipe.HLP");
  return app;
}

QtWindowSystem& TheDesktop() { return dynamic_cast<QtWindowSystem&>(*AfxGetWindowSystem()); }

QtDialogHost* HostOf(CWnd& wnd) { return dynamic_cast<QtDialogHost*>(wnd.GetHost()); }

QWidget* ControlOf(CWnd& wnd, int id) { return QtDialogHost::ToWidget(wnd.GetDlgItem(id)); }

QLineEdit* EditOf(CWnd& wnd, int id) { return qobject_cast<QLineEdit*>(ControlOf(wnd, id)); }

int RunAsMainWindow(CDialog& dialog, const std::function<void(QtDialogHost&)>& script) {
  TestApp& app = TheWindowTestApp();
  app.m_pMainWnd = &dialog;
  QTimer start;
  start.setSingleShot(true);
  QObject::connect(&start, &QTimer::timeout, [&dialog, &script] {
    QtDialogHost* host = HostOf(dialog);
    if (host == nullptr) {
      QTest::qFail("the dialog has no window", __FILE__, __LINE__);
      return;
    }
    if (QTest::qWaitForWindowActive(host->Widget(), kWaitMs)) script(*host);
    else QTest::qFail("the window did not become active", __FILE__, __LINE__);
    if (HostOf(dialog) == host && host->Widget()->isVisible()) host->EndDialog(-2);
  });
  // Only a guard against hangs, well beyond any step's own wait.
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [] {
    QTest::qFail("watchdog: closing the windows left open", __FILE__, __LINE__);
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    for (int i = 0; i < 10; ++i)
      if (QWidget* modal = QApplication::activeModalWidget()) CloseWindow(modal);
  });
  start.start(0);
  watchdog.start(3 * kWaitMs);
  const int result = dialog.DoModal();
  app.m_pMainWnd = nullptr;
  return result;
}

void TypeInto(QLineEdit* edit, const QString& text, Typing how) {
  edit->setFocus();
  edit->selectAll();
  switch (how) {
    case Typing::kKeys:
      if (text.isEmpty()) QTest::keyClick(edit, Qt::Key_Delete);
      else QTest::keyClicks(edit, text);
      break;
    case Typing::kInputMethod: {
      QInputMethodEvent preedit(text, {});
      QApplication::sendEvent(edit, &preedit);
      QInputMethodEvent commit;
      commit.setCommitString(text);
      QApplication::sendEvent(edit, &commit);
      break;
    }
    case Typing::kPaste:
      QApplication::clipboard()->setText(text);
      QTest::keySequence(edit, QKeySequence::Paste);
      break;
  }
}

QWidget* FocusIn(QWidget* window) {
  const auto inside = [window] {
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr && focus->window() == window;
  };
  if (QTest::qWaitFor(inside, kWaitMs)) return QApplication::focusWidget();
  const QWidget* active = QApplication::activeWindow();
  qWarning("the focus did not reach \"%s\"; the active window is \"%s\"", qPrintable(window->windowTitle()),
           active != nullptr ? qPrintable(active->windowTitle()) : "none");
  return nullptr;
}

bool KeyToFocus(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QWidget* focus = FocusIn(window);
  if (focus == nullptr) return false;
  QTest::keyClick(focus, key, modifiers);
  return true;
}

QAction* ActionFor(QMenu* menu, UINT command) {
  for (QAction* action : menu->actions())
    if (!action->isSeparator() && action->data().toUInt() == command) return action;
  return nullptr;
}

Watch::Watch(std::function<QWidget*()> find, std::function<bool(QWidget*)> ready, std::function<void(QWidget*)> f) {
  QObject::connect(&m_timer, &QTimer::timeout,
                   [this, find = std::move(find), ready = std::move(ready), f = std::move(f)] {
                     QWidget* found = find();
                     if (found == nullptr || !found->isVisible()) return;
                     if (!m_seen.isValid()) m_seen.start();
                     const bool isReady = ready(found);
                     if (!isReady && !m_seen.hasExpired(kWaitMs)) return;
                     m_timer.stop();
                     m_fired = true;
                     QPointer<QWidget> alive(found);
                     if (isReady) f(found);
                     else QTest::qFail("the window that opened never became ready", __FILE__, __LINE__);
                     if (alive && alive->isVisible() && QTest::currentTestFailed()) CloseWindow(alive);
                   });
  m_timer.start(5);
}

ModalWatch::ModalWatch(std::function<void(QWidget*)> f)
    : Watch(
          [before = QPointer<QWidget>(QApplication::activeModalWidget())]() -> QWidget* {
            QWidget* now = QApplication::activeModalWidget();
            return now != before.data() ? now : nullptr;
          },
          [](QWidget*) { return true; }, std::move(f)) {}

PopupWatch::PopupWatch(std::function<void(QWidget*)> f)
    : Watch([] { return QApplication::activePopupWidget(); },
            [](QWidget* popup) { return popup->windowHandle() == QGuiApplication::focusWindow(); }, std::move(f)) {}

BoxAnswerer::BoxAnswerer() {
  QObject::connect(&m_timer, &QTimer::timeout, [this] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    m_texts.push_back(box->text());
    QTest::keyClick(box, Qt::Key_Return);
  });
  m_timer.start(1);
}

HelpRecorder::HelpRecorder(bool startsHelp) : starts(startsHelp) {
  TheDesktop().SetHelpEngine([this](std::string_view file, UINT command, DWORD data) {
    calls.push_back({std::string(file), command, data});
    return starts;
  });
}

HelpRecorder::~HelpRecorder() { TheDesktop().SetHelpEngine({}); }
