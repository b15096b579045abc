// F1 in each window asks the help engine for that window's context: the
// calculator window's, the About box's, the refusal box's prompt. When help
// cannot start, the box that says so is shown once, and belongs to the window
// F1 was pressed in, the refusal box included.

#include "tests/window/WindowFixture.h"

#include "platform/CommandIds.h"
#include "platform/Messages.h"
#include "res/ResourceIds.h"
#include "ui/KorvaleDlg.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

class HelpKeyTest : public QObject {
  Q_OBJECT

private slots:
  void asksForTheContextOfTheWindow_data() {
    QTest::addColumn<QString>("where");
    QTest::addColumn<uint>("context");
    QTest::newRow("the calculator window's template") << "main" << 0x20000u + IDD_MAIN_DIALOG;
    QTest::newRow("the About box's template") << "about" << 0x20000u + IDD_ABOUTBOX;
    QTest::newRow("the refusal box's prompt") << "refusal" << 0x30000u + IDP_NOT_A_NUMBER;
  }

  void asksForTheContextOfTheWindow() {
    QFETCH(QString, where);
    QFETCH(uint, context);
    HelpRecorder help;
    CKorvaleDlg dlg;
    const int result = RunAsMainWindow(dlg, [&](QtDialogHost& host) {
      if (where == "main") {
        QVERIFY(KeyToFocus(host.Widget(), Qt::Key_F1));
      } else if (where == "about") {
        ModalWatch watch([](QWidget* about) {
          QVERIFY(QTest::qWaitForWindowActive(about, kWaitMs));
          QVERIFY(KeyToFocus(about, Qt::Key_F1));
          QVERIFY(KeyToFocus(about, Qt::Key_Escape));
        });
        dlg.SendMessage(WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
        QVERIFY(watch.Fired());
      } else {
        TypeInto(EditOf(dlg, IDC_PIPE_LENGTH), "abc");
        ModalWatch watch([](QWidget* box) {
          QTest::keyClick(box, Qt::Key_F1);
          QTest::keyClick(box, Qt::Key_Return);
        });
        QVERIFY(KeyToFocus(host.Widget(), Qt::Key_Return));
        QVERIFY(watch.Fired());
      }
      QVERIFY(KeyToFocus(host.Widget(), Qt::Key_Escape));
    });
    QCOMPARE(result, IDCANCEL);
    QCOMPARE(help.calls.size(), std::size_t{1});
    QCOMPARE(help.calls[0].data, DWORD{context});
    QCOMPARE(help.calls[0].command, HELP_CONTEXT);
    QCOMPARE(help.calls[0].file, std::string("/nonexistent/Pipe.HLP"));
  }

  void aFailureToStartIsShownOnce() {
    HelpRecorder help(false);
    CKorvaleDlg dlg;
    QString shown;
    const int result = RunAsMainWindow(dlg, [&](QtDialogHost& host) {
      ModalWatch watch([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        QVERIFY(box != nullptr);
        shown = box->text();
        QTest::keyClick(box, Qt::Key_F1);  // help on the failure to start help does nothing
        QTest::keyClick(box, Qt::Key_Return);
      });
      QVERIFY(KeyToFocus(host.Widget(), Qt::Key_F1));
      QVERIFY(KeyToFocus(host.Widget(), Qt::Key_Escape));
    });
    QCOMPARE(result, IDCANCEL);
    QCOMPARE(shown, QString("启动帮助失败。"));
    QCOMPARE(help.calls.size(), std::size_t{1});
  }

  // Once owned by the calculator window, so it came up behind the refusal box.
  void aFailureOverTheRefusalBoxBelongsToIt() {
    HelpRecorder help(false);
    CKorvaleDlg dlg;
    QWidget* refusalBox = nullptr;
    QWidget* failureOwner = nullptr;
    QString failureText;
    bool calculatorTookInput = true;
    const int result = RunAsMainWindow(dlg, [&](QtDialogHost& host) {
      TypeInto(EditOf(dlg, IDC_PIPE_LENGTH), "abc");
      ModalWatch refusal([&](QWidget* box) {
        refusalBox = box;
        ModalWatch failure([&](QWidget* w) {
          auto* failureBox = qobject_cast<QMessageBox*>(w);
          QVERIFY(failureBox != nullptr);
          failureText = failureBox->text();
          failureOwner = failureBox->parentWidget();
          calculatorTookInput = host.IsEnabled();
          QTest::keyClick(failureBox, Qt::Key_Return);
        });
        QTest::keyClick(box, Qt::Key_F1);
        QVERIFY(failure.Fired());
        QVERIFY(box->isVisible());
        QTest::keyClick(box, Qt::Key_Return);
      });
      QVERIFY(KeyToFocus(host.Widget(), Qt::Key_Return));
      QVERIFY(refusal.Fired());
      QVERIFY(host.IsEnabled());
      QVERIFY(KeyToFocus(host.Widget(), Qt::Key_Escape));
    });
    QCOMPARE(result, IDCANCEL);
    QCOMPARE(failureText, QString("启动帮助失败。"));
    QVERIFY(refusalBox != nullptr);
    // Both boxes are gone by now: compared as addresses only.
    QVERIFY2(failureOwner == refusalBox, "the help failure box does not belong to the refusal box");
    QVERIFY(!calculatorTookInput);
    QCOMPARE(help.calls.size(), std::size_t{1});
    QCOMPARE(help.calls[0].data, DWORD{0x30000u + IDP_NOT_A_NUMBER});
  }
};

KORVALE_WINDOW_TEST(HelpKeyTest);

#include "HelpKeyTest.moc"
