// A field the program rewrites shows its text from the first character, caret
// at 0 and nothing selected, with or without the focus; a refused field whose
// rewrite leaves its text as it was keeps its whole text selected.

#include "tests/window/WindowFixture.h"

#include "platform/Messages.h"
#include "res/ResourceIds.h"
#include "ui/KorvaleDlg.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {

// The caret at 0, nothing selected, and the caret drawn at the field's left
// edge: the field shows the start of its text, not its end.
bool ShowsItsStart(QLineEdit* edit, QByteArray& why) {
  edit->repaint();  // the scroll position is worked out when the field paints
  const int caretX = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
  why = QStringLiteral("\"%1\": caret at %2, selection \"%3\", caret drawn at x = %4 of %5")
            .arg(edit->text())
            .arg(edit->cursorPosition())
            .arg(edit->selectedText())
            .arg(caretX)
            .arg(edit->width())
            .toUtf8();
  return edit->cursorPosition() == 0 && !edit->hasSelectedText() && caretX >= 0 && caretX < edit->width() / 4;
}

void SendCalculate(CKorvaleDlg& dlg) { dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CALCULATE, BN_CLICKED), 0); }

}  // namespace

class FieldRewriteTest : public QObject {
  Q_OBJECT

private slots:
  void rewrittenFieldsShowTheirStart() {
    CKorvaleDlg dlg;
    RunAsMainWindow(dlg, [&](QtDialogHost&) {
      TypeInto(EditOf(dlg, IDC_PIPE_LENGTH), "1234567890123456");
      TypeInto(EditOf(dlg, IDC_MANNING_N), "0.013");
      TypeInto(EditOf(dlg, IDC_PIPE_DIAMETER), "9.99995e-41");
      TypeInto(EditOf(dlg, IDC_FLOW_RATE), "200");
      // A click gives the button the focus: the fields are rewritten without it.
      QTest::mouseClick(ControlOf(dlg, IDC_CALCULATE), Qt::LeftButton);
      QCOMPARE(EditOf(dlg, IDC_PIPE_LENGTH)->text(), QString("1.23456789012346e+015"));
      QCOMPARE(EditOf(dlg, IDC_PIPE_DIAMETER)->text(), QString("9.99995e-041"));
      QByteArray why;
      for (int id : {IDC_PIPE_LENGTH, IDC_PIPE_DIAMETER, IDC_PRESSURE_DROP})
        QVERIFY2(ShowsItsStart(EditOf(dlg, id), why), why.constData());
      // A field whose text is already its value's is not set again: the caret stays where typing left it.
      QCOMPARE(EditOf(dlg, IDC_MANNING_N)->cursorPosition(), 5);

      // The same with the focus in the field that is rewritten.
      QLineEdit* length = EditOf(dlg, IDC_PIPE_LENGTH);
      TypeInto(length, "2234567890123456");
      QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), length, kWaitMs);
      SendCalculate(dlg);
      QCOMPARE(length->text(), QString("2.23456789012346e+015"));
      QCOMPARE(QApplication::focusWidget(), length);
      QVERIFY2(ShowsItsStart(length, why), why.constData());
    });
  }

  void refusedFieldLeftAsItWasStaysSelected() {
    CKorvaleDlg dlg;
    RunAsMainWindow(dlg, [&](QtDialogHost&) {
      QLineEdit* length = EditOf(dlg, IDC_PIPE_LENGTH);
      TypeInto(length, "1e999");
      SendCalculate(dlg);
      QCOMPARE(length->text(), QString("1.#INF"));
      // Its own written form does not read back: refused, and the rewrite
      // writes the same text again, so the selection of the refusal stays.
      BoxAnswerer answerer;
      SendCalculate(dlg);
      QCOMPARE(answerer.Count(), 1);
      QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), length, kWaitMs);
      QCOMPARE(length->text(), QString("1.#INF"));
      QCOMPARE(length->selectedText(), QString("1.#INF"));
    });
  }
};

KORVALE_WINDOW_TEST(FieldRewriteTest);

#include "FieldRewriteTest.moc"
