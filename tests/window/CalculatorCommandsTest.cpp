// The calculator window's commands as a user gives them: Calculate by the
// mouse and by Enter on the button, OK by Enter in a field, Cancel by Esc, the
// close box, Alt+F4 and the system menu, whatever the fields hold.

#include "tests/window/WindowFixture.h"

#include "platform/CommandIds.h"
#include "platform/Messages.h"
#include "res/ResourceIds.h"
#include "ui/KorvaleDlg.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTest>

#include <optional>

// Drives CKorvaleDlg with key and mouse events inside its modal loop, then checks what the fields
// hold and which code DoModal hands back through RunAsMainWindow. Each test function builds its
// own dialog, so nothing typed for one row reaches the next. The script lambda runs while the
// window is open and ends it by the command under test or by Esc; the result is compared once the
// loop has returned. A check that fails in a script leaves only the lambda, and a window still
// visible is then ended with -2, so the result comparison fails too.
class CalculatorCommandsTest : public QObject {
  Q_OBJECT

private slots:
  void calculate_data() {
    QTest::addColumn<QStringList>("inputs");  // L, n, D, Q
    QTest::addColumn<Typing>("how");
    QTest::addColumn<QStringList>("shown");  // L, n, D, Q, result; empty: not checked
    QTest::newRow("the worked example, typed") << QStringList{"1000", "0.013", "0.5", "200"} << Typing::kKeys
                                               << QStringList{"1000", "0.013", "0.5", "200", "2.9073952879879"};
    QTest::newRow("inputs from the input method") << QStringList{"1000", "0.013", "0.5", "200"}
                                                  << Typing::kInputMethod
                                                  << QStringList{"1000", "0.013", "0.5", "200", "2.9073952879879"};
    // The diameter comes back with six significant digits, 0.123456789 as 0.123457, and the length
    // loses its trailing zero. The result is left empty here, so its digits are not compared.
    QTest::newRow("inputs rewritten in their form") << QStringList{"2.50", "0.013", "0.123456789", "200"}
                                                    << Typing::kKeys
                                                    << QStringList{"2.5", "0.013", "0.123457", "200", ""};
  }

  void calculate() {
    QFETCH(QStringList, inputs);
    QFETCH(Typing, how);
    QFETCH(QStringList, shown);
    CKorvaleDlg dlg;
    // In the order of the columns: the first four ids pair with inputs, all five with shown, so a
    // change to one order must be made in the others.
    const int ids[] = {IDC_PIPE_LENGTH, IDC_MANNING_N, IDC_PIPE_DIAMETER, IDC_FLOW_RATE, IDC_PRESSURE_DROP};
    const int result = RunAsMainWindow(dlg, [&](QtDialogHost& host) {
      // The fields take Chinese input as typed text.
      QVERIFY(EditOf(dlg, IDC_PIPE_LENGTH)->testAttribute(Qt::WA_InputMethodEnabled));
      for (int i = 0; i < 4; ++i) TypeInto(EditOf(dlg, ids[i]), inputs[i], how);
      QTest::mouseClick(ControlOf(dlg, IDC_CALCULATE), Qt::LeftButton);
      // The calculator is still the active modal window, so the click neither closed it nor left a
      // message box over it.
      QVERIFY(QApplication::activeModalWidget() == host.Widget());
      for (int i = 0; i < 5; ++i)
        if (!shown[i].isEmpty()) QCOMPARE(EditOf(dlg, ids[i])->text(), shown[i]);
      // Applies to every row, including one that leaves the result unchecked: the calculation must
      // have replaced a plain zero.
      QVERIFY(EditOf(dlg, IDC_PRESSURE_DROP)->text() != "0");
      QVERIFY(KeyToFocus(host.Widget(), Qt::Key_Escape));
    });
    QCOMPARE(result, IDCANCEL);
  }

  void enterInAFieldEndsWithOk_data() {
    QTest::addColumn<int>("field");
    QTest::newRow("an input field") << IDC_PIPE_LENGTH;
    QTest::newRow("the read-only result field") << IDC_PRESSURE_DROP;
  }

  // The key goes to the field itself, not to a button, yet the dialog must end with IDOK, even
  // from the read-only field.
  void enterInAFieldEndsWithOk() {
    QFETCH(int, field);
    CKorvaleDlg dlg;
    const int result = RunAsMainWindow(dlg, [&](QtDialogHost&) {
      ControlOf(dlg, field)->setFocus();
      QTest::keyClick(ControlOf(dlg, field), Qt::Key_Return);
    });
    QCOMPARE(result, IDOK);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
  }

  void enterOnCalculateCalculates() {
    CKorvaleDlg dlg;
    const int result = RunAsMainWindow(dlg, [&](QtDialogHost& host) {
      TypeInto(EditOf(dlg, IDC_PIPE_LENGTH), "1000");
      TypeInto(EditOf(dlg, IDC_MANNING_N), "0.013");
      TypeInto(EditOf(dlg, IDC_PIPE_DIAMETER), "0.5");
      TypeInto(EditOf(dlg, IDC_FLOW_RATE), "200");
      // Tab leaves the flow rate, the last field typed into, and must land on Calculate; the focus
      // is waited for before Enter is sent.
      QVERIFY(KeyToFocus(host.Widget(), Qt::Key_Tab));
      QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), ControlOf(dlg, IDC_CALCULATE), kWaitMs);
      QTest::keyClick(ControlOf(dlg, IDC_CALCULATE), Qt::Key_Return);
      QCOMPARE(EditOf(dlg, IDC_PRESSURE_DROP)->text(), QString("2.9073952879879"));
      // Enter on the focused button must calculate without also ending the dialog as OK, which is
      // what it does in a field.
      QVERIFY(host.Widget()->isVisible());
      QTest::keyClick(ControlOf(dlg, IDC_CALCULATE), Qt::Key_Escape);
    });
    QCOMPARE(result, IDCANCEL);
  }

  void cancelWithABadField_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Esc") << "esc";
    QTest::newRow("the close box") << "close";
    QTest::newRow("Alt+F4") << "alt+f4";
    QTest::newRow("the system menu's Close") << "menu";
  }

  void cancelWithABadField() {
    QFETCH(QString, how);
    CKorvaleDlg dlg;
    bool boxShown = false;
    // Declared outside the script so that the watch outlives it and still catches a box raised
    // while the window is closing. It comes after boxShown, which its callback writes to.
    std::optional<ModalWatch> box;
    const int result = RunAsMainWindow(dlg, [&](QtDialogHost& host) {
      // Armed once the calculator window is up, so only a box can be the new modal window.
      box.emplace([&](QWidget* w) {
        boxShown = qobject_cast<QMessageBox*>(w) != nullptr;
        // Dismisses an unexpected box, so that the test fails on boxShown instead of waiting in
        // the box's own modal loop.
        QTest::keyClick(w, Qt::Key_Return);
      });
      TypeInto(EditOf(dlg, IDC_PIPE_LENGTH), "abc");  // a bad field does not hold Cancel up
      if (how == "esc") {
        QVERIFY(KeyToFocus(host.Widget(), Qt::Key_Escape));
      } else if (how == "close") {
        host.Widget()->close();
      } else if (how == "alt+f4") {
        QVERIFY(KeyToFocus(host.Widget(), Qt::Key_F4, Qt::AltModifier));
      } else {
        // Set up before Alt+Space is sent, because the menu must have appeared and been answered
        // by the time the check on Fired runs.
        PopupWatch menuWatch([](QWidget* popup) {
          auto* menu = qobject_cast<QMenu*>(popup);
          QVERIFY(menu != nullptr);
          QAction* close = ActionFor(menu, SC_CLOSE);
          QVERIFY(close != nullptr);
          // Clicks the middle of the Close entry, in the menu's own coordinates, so the entry is
          // chosen as a mouse would choose it.
          QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(close).center());
        });
        QVERIFY(KeyToFocus(host.Widget(), Qt::Key_Space, Qt::AltModifier));
        QVERIFY(menuWatch.Fired());
      }
    });
    // Stops watching only after DoModal has returned, before the flag is read.
    box.reset();
    QCOMPARE(result, IDCANCEL);
    QVERIFY(!boxShown);
  }
};

KORVALE_WINDOW_TEST(CalculatorCommandsTest);

#include "CalculatorCommandsTest.moc"
