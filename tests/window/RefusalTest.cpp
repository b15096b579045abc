// A field text that is not a number, got into the window the ways only a
// toolkit's edit takes it: letters key by key, a character outside code page
// 936 and a megabyte pasted. Each is refused on Enter with the box "请键入一个数。"
// under the program's name, then the field has the focus and its whole text
// selected, as typed. The program's scenarios (tests/scenarios) hold the rest
// of refusal: emptied fields, Chinese, 计算 rewriting the field.

#include "tests/window/WindowFixture.h"

#include "platform/Cp936.h"
#include "res/ResourceIds.h"
#include "ui/KorvaleDlg.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

#include <algorithm>

class RefusalTest : public QObject {
  Q_OBJECT

private slots:
  void enterKeepsTheTypedText_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<Typing>("how");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("read");  // what the framework reads; empty: not checked
    QTest::newRow("letters") << IDC_MANNING_N << Typing::kKeys << "abc" << QByteArray("abc");
    QTest::newRow("a character outside code page 936 reads as ?")
        << IDC_FLOW_RATE << Typing::kPaste << QString::fromUtf8("\xF0\x9F\x98\x80") << QByteArray("?");
    QTest::newRow("a pasted megabyte is cut at the field's limit")
        << IDC_PIPE_LENGTH << Typing::kPaste << QString(1 << 20, QChar('x')) << QByteArray();
  }

  void enterKeepsTheTypedText() {
    QFETCH(int, field);
    QFETCH(Typing, how);
    QFETCH(QString, text);
    QFETCH(QByteArray, read);
    CKorvaleDlg dlg;
    const int result = RunAsMainWindow(dlg, [&](QtDialogHost& host) {
      QLineEdit* edit = EditOf(dlg, field);
      TypeInto(edit, text, how);
      QVERIFY(text.startsWith(edit->text()));
      QVERIFY(edit->text().size() == std::min<qsizetype>(text.size(), edit->maxLength()));
      if (!read.isEmpty()) QCOMPARE(QByteArray::fromStdString(host.GetText(QtDialogHost::ToHwnd(edit))), read);
      const QString typed = edit->text();

      bool boxSeen = false;
      ModalWatch watch([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        QVERIFY(box != nullptr);
        boxSeen = true;
        QCOMPARE(box->windowTitle(), QString("Pipe"));
        QCOMPARE(box->text(), QString("请键入一个数。"));
        QCOMPARE(box->icon(), QMessageBox::Warning);
        QCOMPARE(box->buttons().size(), 1);
        QTest::keyClick(box, Qt::Key_Return);
      });
      QTest::keyClick(edit, Qt::Key_Return);
      QVERIFY(boxSeen);
      // The window stays; the refused field has the focus, its whole text selected, as typed.
      QVERIFY(host.Widget()->isVisible());
      QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), edit, kWaitMs);
      QCOMPARE(edit->text(), typed);
      QCOMPARE(edit->selectedText(), typed);
      QTest::keyClick(edit, Qt::Key_Escape);
    });
    QCOMPARE(result, IDCANCEL);
  }
};

KORVALE_WINDOW_TEST(RefusalTest);

#include "RefusalTest.moc"
