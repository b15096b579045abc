// The calculator window's system menu as Qt shows it and the About box it
// opens: the platform's items in the program's language, then the program's;
// the box centred over the window, which takes no clicks or keys meanwhile.
// The program's scenarios (tests/scenarios) hold what the box shows and which
// system commands open it.

#include "tests/window/WindowFixture.h"

#include "platform/CMenu.h"
#include "platform/CommandIds.h"
#include "platform/Cp936.h"
#include "platform/Messages.h"
#include "res/ResourceIds.h"
#include "res/TableIds.h"
#include "ui/KorvaleDlg.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QWindow>

class SystemMenuTest : public QObject {
  Q_OBJECT

private slots:
  void aboutBoxFromTheMenu() {
    CKorvaleDlg dlg;
    const int result = RunAsMainWindow(dlg, [&](QtDialogHost& host) {
      // The platform's three items, then ours; the sizing item, the table's, then the sheet's two last.
      const std::vector<CMenuItems::Item>& items = host.SystemMenuItems().Items();
      QCOMPARE(items.size(), std::size_t{9});
      QCOMPARE(items[6].id, IDM_TABLE);
      QCOMPARE(items[7].id, IDM_PRINT_SHEET);
      QCOMPARE(items[8].id, IDM_SAVE_SHEET_PDF);
      QCOMPARE(items[3].flags & MF_SEPARATOR, MF_SEPARATOR);
      QCOMPARE(items[4].id, IDM_ABOUTBOX);
      QCOMPARE(items[4].text, Utf8ToCp936("关于 Korvale(&A)..."));

      QWidget* mainWidget = host.Widget();
      // Armed before the menu opens: the About box comes once the menu has closed.
      bool aboutSeen = false;
      ModalWatch aboutWatch([&](QWidget* about) {
        aboutSeen = true;
        QVERIFY(QTest::qWaitForWindowActive(about, kWaitMs));
        // Centred over the calculator window.
        const QRect owner = mainWidget->frameGeometry();
        const QSize size = about->frameGeometry().size();
        QCOMPARE(about->frameGeometry().topLeft(), QPoint(owner.left() + owner.width() / 2 - size.width() / 2,
                                                          owner.top() + owner.height() / 2 - size.height() / 2));
        // The calculator window takes no keys or clicks meanwhile.
        QTest::mouseClick(mainWidget->windowHandle(), Qt::LeftButton, {},
                          ControlOf(dlg, IDC_CALCULATE)->geometry().center());
        QTest::keyClick(mainWidget->windowHandle(), Qt::Key_Escape);
        QCOMPARE(EditOf(dlg, IDC_PRESSURE_DROP)->text(), QString("0"));
        QVERIFY(mainWidget->isVisible());
        QVERIFY(about->isVisible());
        QVERIFY(KeyToFocus(about, Qt::Key_Return));
      });
      PopupWatch menuWatch([&](QWidget* popup) {
        auto* menu = qobject_cast<QMenu*>(popup);
        QVERIFY(menu != nullptr);
        QStringList texts;
        for (QAction* action : menu->actions()) texts << (action->isSeparator() ? QString("-") : action->text());
        QCOMPARE(texts, (QStringList{"移动(&M)", "-", "关闭(&C)\tAlt+F4", "-", "关于 Korvale(&A)...", "管径选择(&S)...",
                                     "水力计算表(&T)...", "打印计算书(&P)...", "另存为 PDF(&F)..."}));
        QAction* about = ActionFor(menu, IDM_ABOUTBOX);
        QVERIFY(about != nullptr);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(about).center());
      });
      QVERIFY(KeyToFocus(mainWidget, Qt::Key_Space, Qt::AltModifier));
      QVERIFY(menuWatch.Fired());
      QVERIFY(aboutSeen);
      QVERIFY(host.IsEnabled());
      QVERIFY(QTest::qWaitForWindowActive(mainWidget, kWaitMs));
      QVERIFY(KeyToFocus(mainWidget, Qt::Key_Escape));
    });
    QCOMPARE(result, IDCANCEL);
  }
};

KORVALE_WINDOW_TEST(SystemMenuTest);

#include "SystemMenuTest.moc"
