// The calculator's fields typed key by key, as the program's scenarios
// (tests/scenarios) type them through the input method on Qt: the worked
// example computed from keys. The scenarios hold the window's commands.

#include "tests/window/WindowFixture.h"

#include "res/ResourceIds.h"
#include "ui/KorvaleDlg.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

class CalculatorCommandsTest : public QObject {
  Q_OBJECT

private slots:
  void calculate_data() {
    QTest::addColumn<QStringList>("inputs");  // L, n, D, Q
    QTest::addColumn<Typing>("how");
    QTest::addColumn<QStringList>("shown");  // L, n, D, Q, result; empty: not checked
    QTest::newRow("the worked example, typed") << QStringList{"1000", "0.013", "0.5", "200"} << Typing::kKeys
                                               << QStringList{"1000", "0.013", "0.5", "200", "2.9073952879879"};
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
};

KORVALE_WINDOW_TEST(CalculatorCommandsTest);

#include "CalculatorCommandsTest.moc"
