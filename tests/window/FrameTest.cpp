// The frame of the calculator window, the About box and a message box offers
// only what their styles allow: move and close, no minimise or maximise box,
// a fixed size. A frame that offers to maximise anyway (Qt draws one itself
// on Wayland) gets the window back at its size.

#include "tests/window/WindowFixture.h"

#include "platform/CommandIds.h"
#include "platform/Resources.h"
#include "platform/WindowSystem.h"
#include "res/ResourceIds.h"
#include "ui/KorvaleDlg.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTest>
#include <QWindow>

#include <functional>

namespace {

// Runs `inspect` on the message box that the window system shows, then
// dismisses it with Enter.
void WithMessageBox(const std::function<void(QMessageBox*)>& inspect) {
  ModalWatch watch([&](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    QVERIFY(box != nullptr);
    inspect(box);
    QTest::keyClick(box, Qt::Key_Return);
  });
  AfxGetWindowSystem()->CreateMessageBox(nullptr, "text", "Pipe", MB_OK | MB_ICONEXCLAMATION)->Run();
}

// What the window's frame is told, and that the window cannot be resized.
void CheckFrameOffersMoveAndClose(QWidget* window) {
  QVERIFY(window->windowHandle() != nullptr);
  const Qt::WindowFlags flags = window->windowHandle()->flags();
  QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
  QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
  QVERIFY(flags & Qt::WindowCloseButtonHint);
  QVERIFY(flags & Qt::WindowSystemMenuHint);
  QCOMPARE(window->minimumSize(), window->maximumSize());
}

// Records the window states a window goes through.
class StateRecorder final : public QObject {
public:
  explicit StateRecorder(QWidget* window) : m_window(window) { window->installEventFilter(this); }
  bool Saw(Qt::WindowStates states) const { return m_seen.contains(states); }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == m_window && event->type() == QEvent::WindowStateChange) m_seen.push_back(m_window->windowState());
    return false;
  }

private:
  QWidget* m_window;
  QList<Qt::WindowStates> m_seen;
};

// What a frame's maximise box does; the window must come back to its size.
void CheckMaximiseIsUndone(QWidget* window) {
  const QSize size = window->size();
  StateRecorder states(window);
  window->windowHandle()->setWindowStates(Qt::WindowMaximized);
  QTRY_VERIFY_WITH_TIMEOUT(states.Saw(Qt::WindowMaximized), kWaitMs);
  QTRY_VERIFY_WITH_TIMEOUT(!(window->windowState() & Qt::WindowMaximized), kWaitMs);
  QTRY_COMPARE_WITH_TIMEOUT(window->size(), size, kWaitMs);
}

}  // namespace

class FrameTest : public QObject {
  Q_OBJECT

private slots:
  void dialogs_data() {
    QTest::addColumn<UINT>("templateId");
    QTest::newRow("calculator") << UINT{IDD_MAIN_DIALOG};
    QTest::newRow("about") << UINT{IDD_ABOUTBOX};
  }

  void dialogs() {
    QFETCH(UINT, templateId);
    QtDialogHost host(nullptr, *FindDialogTemplate(templateId), nullptr);
    host.Widget()->winId();
    CheckFrameOffersMoveAndClose(host.Widget());
  }

  void messageBox() {
    bool seen = false;
    WithMessageBox([&](QMessageBox* box) {
      seen = true;
      CheckFrameOffersMoveAndClose(box);
    });
    QVERIFY(seen);
  }

  void maximiseOfTheCalculatorWindowIsUndone() {
    CKorvaleDlg dlg;
    RunAsMainWindow(dlg, [](QtDialogHost& host) { CheckMaximiseIsUndone(host.Widget()); });
  }

  void maximiseOfAMessageBoxIsUndone() {
    bool seen = false;
    WithMessageBox([&](QMessageBox* box) {
      seen = true;
      CheckMaximiseIsUndone(box);
    });
    QVERIFY(seen);
  }
};

KORVALE_WINDOW_TEST(FrameTest);

#include "FrameTest.moc"
