// The calculator window as it opens: every field "0", the focus in L, the Tab
// order of the template, centred in the work area, the application icon.

#include "tests/window/WindowFixture.h"

#include "platform/CommandIds.h"
#include "res/ResourceIds.h"
#include "ui/KorvaleDlg.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

class OpeningTest : public QObject {
  Q_OBJECT

private slots:
  void fieldsFocusTabOrderPlacementAndIcon() {
    CKorvaleDlg dlg;
    const int result = RunAsMainWindow(dlg, [&](QtDialogHost& host) {
      QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), ControlOf(dlg, IDC_PIPE_LENGTH), kWaitMs);
      for (int id : {IDC_PIPE_LENGTH, IDC_MANNING_N, IDC_PIPE_DIAMETER, IDC_FLOW_RATE, IDC_PRESSURE_DROP})
        QCOMPARE(EditOf(dlg, id)->text(), QString("0"));
      for (int id :
           {IDC_MANNING_N, IDC_PIPE_DIAMETER, IDC_FLOW_RATE, IDC_CALCULATE, IDC_PRESSURE_DROP, IDC_PIPE_LENGTH}) {
        QVERIFY(KeyToFocus(host.Widget(), Qt::Key_Tab));
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), ControlOf(dlg, id), kWaitMs);
      }
      // Centred in the primary screen's work area.
      const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
      const QSize size = host.Widget()->frameGeometry().size();
      QCOMPARE(host.Widget()->frameGeometry().topLeft(), QPoint(area.left() + area.width() / 2 - size.width() / 2,
                                                                area.top() + area.height() / 2 - size.height() / 2));
      // The application icon, 32 and 16 pixels.
      const QList<QSize> sizes = host.Widget()->windowIcon().availableSizes();
      QVERIFY(sizes.contains(QSize(32, 32)) && sizes.contains(QSize(16, 16)));
      QVERIFY(KeyToFocus(host.Widget(), Qt::Key_Escape));
    });
    QCOMPARE(result, IDCANCEL);
  }
};

KORVALE_WINDOW_TEST(OpeningTest);

#include "OpeningTest.moc"
