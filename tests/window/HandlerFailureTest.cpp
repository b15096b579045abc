// A handler that fails in a way nothing expected, on the real windows: the
// failure stops at the edge of the toolkit's event handling and is shown in
// the internal-failure box, or, while the window paints, written as one line
// on standard error, also in a release build. The window goes on working.

#include "tests/window/WindowFixture.h"

#include "platform/CDialog.h"
#include "platform/CommandIds.h"
#include "platform/Messages.h"
#include "res/ResourceIds.h"

#include <QMessageBox>
#include <QTemporaryFile>
#include <QTest>

#include <unistd.h>
#include <cstdio>
#include <stdexcept>

namespace {

// The calculator's template with handlers that fail on demand.
class FailingDialog : public CDialog {
public:
  FailingDialog() : CDialog(IDD_MAIN_DIALOG) {}
  MESSAGE_MAP_MEMBERS();

  void OnCalculate() { throw std::runtime_error("calculate failed"); }
  void OnPaint() {
    if (failPaint) throw std::runtime_error("paint failed");
    Default();
  }

  bool failPaint = false;
};

MESSAGE_MAP(FailingDialog, CDialog, OnMessage(WM_COMMAND, BN_CLICKED, IDC_CALCULATE, &FailingDialog::OnCalculate),
            OnMessage(WM_PAINT, &FailingDialog::OnPaint))

// Standard error, written to a file for as long as this lives.
class StandardErrorCapture {
public:
  StandardErrorCapture() {
    m_file.open();
    std::fflush(stderr);
    m_saved = ::dup(STDERR_FILENO);
    ::dup2(m_file.handle(), STDERR_FILENO);
  }
  ~StandardErrorCapture() { Stop(); }
  QByteArray Stop() {
    if (m_saved >= 0) {
      std::fflush(stderr);
      ::dup2(m_saved, STDERR_FILENO);
      ::close(m_saved);
      m_saved = -1;
    }
    m_file.seek(0);
    return m_file.readAll();
  }

private:
  QTemporaryFile m_file;
  int m_saved = -1;
};

}  // namespace

class HandlerFailureTest : public QObject {
  Q_OBJECT

private slots:
  void aFailingCommandShowsTheInternalFailureBox() {
    FailingDialog dlg;
    QStringList shown;
    const int result = RunAsMainWindow(dlg, [&](QtDialogHost& host) {
      ModalWatch watch([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        QVERIFY(box != nullptr);
        shown << box->windowTitle() << box->text();
        QCOMPARE(box->icon(), QMessageBox::Warning);
        QTest::keyClick(box, Qt::Key_Return);
      });
      QTest::mouseClick(ControlOf(dlg, IDC_CALCULATE), Qt::LeftButton);
      QVERIFY(watch.Fired());
      QVERIFY(host.Widget()->isVisible());
      QVERIFY(KeyToFocus(host.Widget(), Qt::Key_Escape));
    });
    QCOMPARE(result, IDCANCEL);
    QCOMPARE(shown, (QStringList{"Pipe", "内部应用程序出错。"}));
  }

  void aFailingPaintIsOneLineOnStandardError() {
    FailingDialog dlg;
    QByteArray written;
    bool boxShown = false;
    const int result = RunAsMainWindow(dlg, [&](QtDialogHost& host) {
      ModalWatch watch([&](QWidget* w) {
        boxShown = true;
        QTest::keyClick(w, Qt::Key_Return);
      });
      StandardErrorCapture capture;
      dlg.failPaint = true;
      host.Widget()->repaint();
      dlg.failPaint = false;
      written = capture.Stop();
      QVERIFY(host.Widget()->isVisible());
      QVERIFY(KeyToFocus(host.Widget(), Qt::Key_Escape));
    });
    QCOMPARE(result, IDCANCEL);
    QVERIFY(!boxShown);
    QVERIFY2(written.contains("Pipe: internal failure in message 0x000F: paint failed\n"), written.constData());
  }
};

KORVALE_WINDOW_TEST(HandlerFailureTest);

#include "HandlerFailureTest.moc"
