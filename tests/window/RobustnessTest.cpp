// The calculator window under abuse: huge pastes, characters the field's code
// page cannot hold, full-width digits from an input method, and Enter held
// down on a bad field. The window must keep working and keep the texts.

#include "tests/window/WindowFixture.h"

#include "res/ResourceIds.h"
#include "ui/KorvaleDlg.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {
const QString kRefusal = QString::fromUtf8("请键入一个数。");
}  // namespace

class RobustnessTest : public QObject {
  Q_OBJECT

private slots:
  void aPastedMegabyteOfDigitsIsReadWhole() {
    CKorvaleDlg dlg;
    const int result = RunAsMainWindow(dlg, [&](QtDialogHost& host) {
      QLineEdit* length = EditOf(dlg, IDC_PIPE_LENGTH);
      TypeInto(length, QString(1 << 20, QChar('1')), Typing::kPaste);
      QVERIFY(length->maxLength() > 0);
      QCOMPARE(length->text(), QString(length->maxLength(), QChar('1')));
      TypeInto(EditOf(dlg, IDC_MANNING_N), "0.013", Typing::kPaste);
      TypeInto(EditOf(dlg, IDC_PIPE_DIAMETER), "0.5", Typing::kPaste);
      TypeInto(EditOf(dlg, IDC_FLOW_RATE), "200", Typing::kPaste);
      BoxAnswerer boxes;
      QTest::mouseClick(ControlOf(dlg, IDC_CALCULATE), Qt::LeftButton);
      QVERIFY2(boxes.Count() == 0, qPrintable(boxes.Texts().join("|")));
      // The whole text is read: tens of thousands of digits lie beyond the double range.
      QCOMPARE(EditOf(dlg, IDC_PIPE_LENGTH)->text(), QString("1.#INF"));
      QCOMPARE(EditOf(dlg, IDC_PRESSURE_DROP)->text(), QString("1.#INF"));
      QVERIFY(KeyToFocus(host.Widget(), Qt::Key_Escape));
    });
    QCOMPARE(result, IDCANCEL);
  }

  void aLetterAfterFortyThousandDigitsIsRefused() {
    CKorvaleDlg dlg;
    const int result = RunAsMainWindow(dlg, [&](QtDialogHost& host) {
      QLineEdit* length = EditOf(dlg, IDC_PIPE_LENGTH);
      const QString typed = QString(40000, QChar('1')) + 'x';
      length->setMaxLength(static_cast<int>(typed.size()));
      TypeInto(length, typed, Typing::kPaste);
      BoxAnswerer boxes;
      QTest::mouseClick(ControlOf(dlg, IDC_CALCULATE), Qt::LeftButton);
      QCOMPARE(boxes.Count(), 1);
      // Refused, and the field shows its last value again.
      QCOMPARE(EditOf(dlg, IDC_PIPE_LENGTH)->text(), QString("0"));
      QVERIFY(KeyToFocus(host.Widget(), Qt::Key_Escape));
    });
    QCOMPARE(result, IDCANCEL);
  }

  void aTextOfNoNumberIsRefusedAndKeptAsTyped_data() {
    QTest::addColumn<Typing>("how");
    QTest::addColumn<QString>("text");
    QTest::newRow("full-width digits are no digits") << Typing::kInputMethod << QString::fromUtf8("１２３");
    QTest::newRow("a character outside code page 936 between digits") << Typing::kPaste
                                                                      << QString::fromUtf8(
                                                                             "1\xF0\x9F\x98\x80"
                                                                             "2");
    QTest::newRow("a character outside code page 936 from the input method")
        << Typing::kInputMethod << QString::fromUtf8("\xF0\x9F\x8C\x8A");
    QTest::newRow("a full-width space is no blank") << Typing::kInputMethod << QString::fromUtf8("5\xE3\x80\x80");
  }

  void aTextOfNoNumberIsRefusedAndKeptAsTyped() {
    QFETCH(Typing, how);
    QFETCH(QString, text);
    CKorvaleDlg dlg;
    const int result = RunAsMainWindow(dlg, [&](QtDialogHost& host) {
      QLineEdit* flow = EditOf(dlg, IDC_FLOW_RATE);
      TypeInto(flow, text, how);
      const QString typed = flow->text();
      QVERIFY(!typed.isEmpty());
      BoxAnswerer boxes;
      QTest::keyClick(flow, Qt::Key_Return);
      QCOMPARE(boxes.Texts(), QStringList{kRefusal});
      QCOMPARE(flow->text(), typed);
      QVERIFY(KeyToFocus(host.Widget(), Qt::Key_Escape));
    });
    QCOMPARE(result, IDCANCEL);
  }

  void enterHeldOnABadFieldGivesABoxEachTimeAndKeepsTheTexts() {
    constexpr int kPresses = 1000;
    CKorvaleDlg dlg;
    const int result = RunAsMainWindow(dlg, [&](QtDialogHost& host) {
      TypeInto(EditOf(dlg, IDC_PIPE_LENGTH), "1000", Typing::kPaste);
      TypeInto(EditOf(dlg, IDC_MANNING_N), "abc", Typing::kPaste);
      const int ids[] = {IDC_PIPE_LENGTH, IDC_MANNING_N, IDC_PIPE_DIAMETER, IDC_FLOW_RATE, IDC_PRESSURE_DROP};
      QStringList before;
      for (int id : ids) before << EditOf(dlg, id)->text();

      BoxAnswerer boxes;
      QLineEdit* manning = EditOf(dlg, IDC_MANNING_N);
      for (int i = 0; i < kPresses; ++i) {
        // Auto-repeat sends presses to whatever has the focus: the refused field, once the box is gone.
        QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : manning;
        QTest::keyClick(target, Qt::Key_Return);
      }
      QCOMPARE(boxes.Count(), kPresses);
      QCOMPARE(boxes.Texts().count(kRefusal), kPresses);
      QVERIFY(host.Widget()->isVisible());
      QStringList after;
      for (int id : ids) after << EditOf(dlg, id)->text();
      QCOMPARE(after, before);
      QVERIFY(KeyToFocus(host.Widget(), Qt::Key_Escape));
    });
    QCOMPARE(result, IDCANCEL);
  }
};

KORVALE_WINDOW_TEST(RobustnessTest);

#include "RobustnessTest.moc"
