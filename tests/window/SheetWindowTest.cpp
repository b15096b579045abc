// The calculation sheet through the real windows on Qt: from the calculator's
// system menu, the sheet window takes the names and shows the page, then the
// toolkit's file dialog names the PDF, or its print dialog prints to a file;
// the files are read back with pdftotext.
#include "tests/window/WindowFixture.h"

#include "platform/CPrintDC.h"
#include "platform/qt/print/QtPrintJob.h"
#include "platform/qt/print/QtPrintSystem.h"
#include "res/ResourceIds.h"
#include "ui/KorvaleDlg.h"
#include "ui/SheetLayout.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// What pdftotext reads from `pdf`, in the PDF's own order.
QString PdfText(const QString& pdf) {
  QProcess reader;
  reader.start(QStringLiteral("pdftotext"),
               {QStringLiteral("-raw"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
  if (!reader.waitForFinished(kWaitMs)) return {};
  return QString::fromUtf8(reader.readAllStandardOutput()).simplified();
}

// The sheet window's two name fields, in the template's order.
QList<QLineEdit*> NameFields(QWidget* sheet) {
  QList<QLineEdit*> fields;
  for (QLineEdit* edit : sheet->findChildren<QLineEdit*>())
    if (!edit->isReadOnly()) fields << edit;
  return fields;
}

// Opens the window's system menu with Alt+Space and clicks the item of `command`.
void ChooseFromSystemMenu(QtDialogHost& host, UINT command) {
  PopupWatch menu([command](QWidget* popup) {
    auto* systemMenu = qobject_cast<QMenu*>(popup);
    QVERIFY(systemMenu != nullptr);
    QAction* action = ActionFor(systemMenu, command);
    QVERIFY2(action != nullptr, "the system menu has no such item");
    QTest::mouseClick(systemMenu, Qt::LeftButton, {}, systemMenu->actionGeometry(action).center());
  });
  QVERIFY(KeyToFocus(host.Widget(), Qt::Key_Space, Qt::AltModifier));
  QVERIFY(menu.Fired());
}

// The first shown top-level window of class T.
template <class T>
QWidget* Shown() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (qobject_cast<T*>(widget) != nullptr && widget->isVisible()) return widget;
  return nullptr;
}

}  // namespace

class SheetWindowTest : public QObject {
  Q_OBJECT

private slots:
  void init() { AfxSetPrintSystem(&m_printing); }
  void cleanup() { AfxSetPrintSystem(nullptr); }

  void saveAsPdfWritesTheWorkedExample() {
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("sheet.pdf"));
    CKorvaleDlg dlg;
    bool sheetSeen = false, fileDialogSeen = false;
    RunAsMainWindow(dlg, [&](QtDialogHost& host) {
      TypeInto(EditOf(dlg, IDC_PIPE_LENGTH), QStringLiteral("1000"));
      TypeInto(EditOf(dlg, IDC_MANNING_N), QStringLiteral("0.013"));
      TypeInto(EditOf(dlg, IDC_PIPE_DIAMETER), QStringLiteral("0.5"));
      TypeInto(EditOf(dlg, IDC_FLOW_RATE), QStringLiteral("200"));
      // Armed first: each window's own loop runs inside the command, one after the other.
      Watch fileWatch(
          Shown<QFileDialog>, [](QWidget*) { return true; },
          [&](QWidget* window) {
            auto* files = qobject_cast<QFileDialog*>(window);
            QVERIFY(files != nullptr);
            fileDialogSeen = true;
            files->selectFile(pdf);
            QMetaObject::invokeMethod(files, "accept", Qt::QueuedConnection);
          });
      ModalWatch sheetWatch([&](QWidget* sheet) {
        sheetSeen = true;
        QCOMPARE(sheet->windowTitle(), QStringLiteral("计算书"));
        const QList<QLineEdit*> names = NameFields(sheet);
        QCOMPARE(names.size(), 2);
        TypeInto(names[0], QStringLiteral("滨江路给水管网"), Typing::kInputMethod);
        TypeInto(names[1], QStringLiteral("王工"), Typing::kInputMethod);
        QVERIFY(KeyToFocus(sheet, Qt::Key_Return));  // OK is the default button
      });
      ChooseFromSystemMenu(host, IDM_SAVE_SHEET_PDF);
      QTRY_VERIFY_WITH_TIMEOUT(fileWatch.Fired(), kWaitMs);
      QVERIFY(sheetWatch.Fired());
      // The calculator's fields stay as typed.
      QCOMPARE(EditOf(dlg, IDC_PIPE_LENGTH)->text(), QStringLiteral("1000"));
    });
    QVERIFY(sheetSeen);
    QVERIFY(fileDialogSeen);
    const QString text = PdfText(pdf);
    for (const QString& wanted : {QStringLiteral("项目名称：滨江路给水管网"), QStringLiteral("设计人：王工"),
                                  QStringLiteral("h = 10.67 × n^2 × (Q^2 ÷ 10^6) × L ÷ D^5.333"),
                                  QStringLiteral("0.0248088728416141"), QStringLiteral("2.9073952879879")})
      QVERIFY2(text.contains(wanted), qPrintable(wanted + " not in " + text.left(400)));
  }

  void printingThroughThePrintDialog() {
    QTemporaryDir folder;
    const QString printed = folder.filePath(QStringLiteral("printed.pdf"));
    CKorvaleDlg dlg;
    bool printDialogSeen = false;
    RunAsMainWindow(dlg, [&](QtDialogHost& host) {
      TypeInto(EditOf(dlg, IDC_PIPE_LENGTH), QStringLiteral("1000"));
      TypeInto(EditOf(dlg, IDC_MANNING_N), QStringLiteral("0.013"));
      TypeInto(EditOf(dlg, IDC_PIPE_DIAMETER), QStringLiteral("0.3"));
      TypeInto(EditOf(dlg, IDC_FLOW_RATE), QStringLiteral("200"));
      Watch printWatch(
          Shown<QPrintDialog>, [](QWidget*) { return true; },
          [&](QWidget* window) {
            auto* print = qobject_cast<QPrintDialog*>(window);
            QVERIFY(print != nullptr);
            printDialogSeen = true;
            // The printer the user chose: here the toolkit's printing to a file,
            // its name typed into the dialog's field.
            auto* fileName = print->findChild<QLineEdit*>(QStringLiteral("filename"));
            QVERIFY(fileName != nullptr);
            TypeInto(fileName, printed, Typing::kPaste);
            QMetaObject::invokeMethod(print, "accept", Qt::QueuedConnection);
          });
      ModalWatch sheetWatch([&](QWidget* sheet) { QVERIFY(KeyToFocus(sheet, Qt::Key_Return)); });
      ChooseFromSystemMenu(host, IDM_PRINT_SHEET);
      QTRY_VERIFY_WITH_TIMEOUT(printWatch.Fired(), kWaitMs);
      QVERIFY(sheetWatch.Fired());
    });
    QVERIFY(printDialogSeen);
    const QString text = PdfText(printed);
    QVERIFY2(text.contains(QStringLiteral("0.300000011920928955078125")), qPrintable(text.left(400)));
    QVERIFY2(text.contains(QStringLiteral("第 1 页 共 1 页")), qPrintable(text.left(400)));
  }

  // A folder that is not there: no file, and the sheet says the device refused.
  void aPdfThatCannotBeWrittenIsRefused() {
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("missing/sheet.pdf"));
    CPrintDC writer(CreateQtPdfJob(pdf));
    QVERIFY(!PrintCalculationSheet(writer, {{}, SectionSheet{1000, 0.013, "0.5", 0.5f, 200}}));
    QVERIFY(!QFile::exists(pdf));
  }

private:
  QtPrintSystem m_printing;
};

KORVALE_WINDOW_TEST(SheetWindowTest);

#include "SheetWindowTest.moc"
