// The sizing window as a real window on the offscreen platform: opened from the
// calculator's system menu, chosen from by keyboard and by mouse, its curve
// redrawn for another row, and the chosen size back in the calculator.

#include "tests/window/WindowFixture.h"

#include "calc/ComputePressureDrop.h"
#include "form/FormatFieldNumber.h"
#include "platform/CWinApp.h"
#include "platform/Resources.h"
#include "res/ResourceIds.h"
#include "ui/KorvaleDlg.h"
#include "ui/SizingDlg.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QTreeWidget>

namespace {

QTreeWidget* TableOf(CWnd& sizing) { return qobject_cast<QTreeWidget*>(ControlOf(sizing, IDC_SIZE_TABLE)); }

QString SelectedDn(CWnd& sizing) {
  const QList<QTreeWidgetItem*> selected = TableOf(sizing)->selectedItems();
  return selected.size() == 1 ? selected.first()->text(0) : QString("(%1 selected)").arg(selected.size());
}

// The curve's pixels as the window shows them, from the screen rather than
// drawn afresh: only a repaint the window was asked for changes them.
QImage CurveOnScreen(CWnd& sizing) {
  QWidget* curve = ControlOf(sizing, IDC_HEAD_LOSS_CURVE);
  const QPoint at = curve->mapTo(curve->window(), QPoint(0, 0));
  return curve->screen()
      ->grabWindow(curve->window()->winId(), at.x(), at.y(), curve->width(), curve->height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

// The curve shown once the window has painted what it was asked to; it
// stays as it was when nothing was asked.
QImage CurveShownAfter(CWnd& sizing, const QImage& before) {
  (void)QTest::qWaitFor([&] { return CurveOnScreen(sizing) != before; }, 2000);
  return CurveOnScreen(sizing);
}

// A picture with the curve's blue in it, not the note shown before 选择.
bool ShowsACurve(const QImage& image) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) == QColor(0, 84, 166)) return true;
  return false;
}

// `key` `times` times to whatever has the focus in `window`.
void Keys(QWidget* window, Qt::Key key, int times = 1) {
  for (int i = 0; i < times; ++i) QVERIFY2(KeyToFocus(window, key), "no focus in the window");
}

}  // namespace

class SizingWindowTest : public QObject {
  Q_OBJECT

private slots:
  void layoutInPixels() {
    QtDialogHost host(nullptr, *FindDialogTemplate(IDD_SIZING_DIALOG), nullptr);
    // The series, velocity and formula rows on top: 44 dialog units more than before them.
    QCOMPARE(host.Widget()->size(), QSize(690, 501));
    QCOMPARE(host.Widget()->windowTitle(), QString("管径选择"));
    QCOMPARE(QtDialogHost::ToWidget(host.FindControl(IDC_HEAD_LOSS_CURVE))->geometry(), QRect(240, 96, 435, 168));
    QCOMPARE(QtDialogHost::ToWidget(host.FindControl(IDC_SIZE_TABLE))->geometry(), QRect(15, 291, 660, 165));
  }

  // The exact smallest D is shown, never typed.
  void theSmallestDiameterIsReadOnly() {
    QtDialogHost host(nullptr, *FindDialogTemplate(IDD_SIZING_DIALOG), nullptr);
    auto* field = qobject_cast<QLineEdit*>(QtDialogHost::ToWidget(host.FindControl(IDC_SMALLEST_DIAMETER)));
    QVERIFY(field != nullptr);
    QVERIFY(field->isReadOnly());
    for (int id : {IDC_SIZING_LENGTH, IDC_SIZING_MANNING_N, IDC_SIZING_FLOW_RATE, IDC_HEAD_LOSS_LIMIT})
      QVERIFY(!qobject_cast<QLineEdit*>(QtDialogHost::ToWidget(host.FindControl(id)))->isReadOnly());
  }

  void namedByTheirLabels_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    QTest::newRow("L") << IDC_SIZING_LENGTH << "管长L（m）";
    QTest::newRow("n") << IDC_SIZING_MANNING_N << "曼宁系数n";
    QTest::newRow("Q") << IDC_SIZING_FLOW_RATE << "管段流量Q（L/S）";
    QTest::newRow("h") << IDC_HEAD_LOSS_LIMIT << "允许水头损失h（m）";
    QTest::newRow("smallest D") << IDC_SMALLEST_DIAMETER << "满足限值的最小管径D（m）：";
    QTest::newRow("table") << IDC_SIZE_TABLE << "标准管径：";
    QTest::newRow("curve") << IDC_HEAD_LOSS_CURVE << "水头损失曲线：";
    QTest::newRow("series") << IDC_PIPE_SERIES << "管材系列：";
    QTest::newRow("velocity rule") << IDC_VELOCITY_RULE << "流速限值：";
    QTest::newRow("formula") << IDC_FORMULA << "计算公式：";
  }

  void namedByTheirLabels() {
    QFETCH(int, id);
    QFETCH(QString, name);
    QtDialogHost host(nullptr, *FindDialogTemplate(IDD_SIZING_DIALOG), nullptr);
    QAccessibleInterface* control = QAccessible::queryAccessibleInterface(QtDialogHost::ToWidget(host.FindControl(id)));
    QVERIFY(control != nullptr);
    QCOMPARE(control->text(QAccessible::Name), name);
  }

  // The coefficient field is named by its label as the formula changes it.
  void theCoefficientFieldIsNamedAfterItsFormula() {
    CSizingDlg sizing(1000.0, 0.013, 200.0);
    RunAsMainWindow(sizing, [&](QtDialogHost& host) {
      const auto name = [&] {
        return QAccessible::queryAccessibleInterface(ControlOf(sizing, IDC_SIZING_MANNING_N))->text(QAccessible::Name);
      };
      QCOMPARE(name(), QString("曼宁系数n"));
      auto* formula = qobject_cast<QComboBox*>(ControlOf(sizing, IDC_FORMULA));
      formula->setFocus(Qt::TabFocusReason);
      QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget*>(formula), kWaitMs);
      QTest::keyClick(formula, Qt::Key_Down);
      QCOMPARE(qobject_cast<QLabel*>(ControlOf(sizing, IDC_COEFFICIENT_LABEL))->text(), QString("海曾-威廉系数C"));
      QCOMPARE(name(), QString("海曾-威廉系数C"));
      Keys(host.Widget(), Qt::Key_Escape);
    });
  }

  void tabOrder() {
    CSizingDlg sizing(1000.0, 0.013, 200.0);
    const int result = RunAsMainWindow(sizing, [&](QtDialogHost& host) {
      QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), ControlOf(sizing, IDC_SIZING_LENGTH), kWaitMs);
      for (int id : {IDC_SIZING_MANNING_N, IDC_SIZING_FLOW_RATE, IDC_HEAD_LOSS_LIMIT, IDC_CHOOSE_SIZE,
                     IDC_SMALLEST_DIAMETER, IDC_SIZE_TABLE, IDOK, IDCANCEL, IDC_PIPE_SERIES, IDC_VELOCITY_RULE,
                     IDC_MAX_VELOCITY, IDC_FORMULA, IDC_SIZING_LENGTH}) {
        Keys(host.Widget(), Qt::Key_Tab);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), ControlOf(sizing, id), kWaitMs);
      }
      Keys(host.Widget(), Qt::Key_Escape);
    });
    QCOMPARE(result, IDCANCEL);
    QVERIFY(!sizing.m_chosenDiameter);
  }

  // By mouse alone: into the limit, 选择, a row, 确定.
  void mouseChoosesARow() {
    CSizingDlg sizing(1000.0, 0.013, 200.0);
    const int result = RunAsMainWindow(sizing, [&](QtDialogHost&) {
      auto* limit = qobject_cast<QLineEdit*>(ControlOf(sizing, IDC_HEAD_LOSS_LIMIT));
      QTest::mouseClick(limit, Qt::LeftButton);
      QTest::keyClicks(limit, "3");
      QTest::mouseClick(ControlOf(sizing, IDC_CHOOSE_SIZE), Qt::LeftButton);
      QTreeWidget* table = TableOf(sizing);
      QCOMPARE(table->topLevelItemCount(), 28);
      QCOMPARE(SelectedDn(sizing), QString("500"));
      QVERIFY(QTest::qWaitFor([&] { return ShowsACurve(CurveOnScreen(sizing)); }, kWaitMs));
      const QImage dn500 = CurveOnScreen(sizing);

      QTreeWidgetItem* dn700 = table->findItems("700", Qt::MatchExactly, 0).value(0);
      QVERIFY(dn700 != nullptr);
      table->scrollToItem(dn700);
      QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(dn700).center());
      QCOMPARE(SelectedDn(sizing), QString("700"));
      QVERIFY(CurveShownAfter(sizing, dn500) != dn500);
      QTest::mouseClick(ControlOf(sizing, IDOK), Qt::LeftButton);
    });
    QCOMPARE(result, IDOK);
    QVERIFY(sizing.m_chosenDiameter);
    QCOMPARE(*sizing.m_chosenDiameter, 0.7f);
  }

  // A limit no axis can hold still leaves the curve of finite head losses on screen.
  void anInfiniteLimitStillShowsTheCurve() {
    CSizingDlg sizing(1000.0, 0.013, 200.0);
    const int result = RunAsMainWindow(sizing, [&](QtDialogHost&) {
      TypeInto(EditOf(sizing, IDC_HEAD_LOSS_LIMIT), "1e400");
      QTest::mouseClick(ControlOf(sizing, IDC_CHOOSE_SIZE), Qt::LeftButton);
      QCOMPARE(SelectedDn(sizing), QString("15"));
      QVERIFY(QTest::qWaitFor([&] { return ShowsACurve(CurveOnScreen(sizing)); }, kWaitMs));
      Keys(ControlOf(sizing, IDC_HEAD_LOSS_LIMIT)->window(), Qt::Key_Escape);
    });
    QCOMPARE(result, IDCANCEL);
  }

  // Each of the system menu's keys, as the README lists them, opens the menu
  // that holds the sizing item.
  void theMenuKeysReachTheSizingItem_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Alt+Space") << int(Qt::Key_Space) << int(Qt::AltModifier);
    QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
    QTest::newRow("Menu") << int(Qt::Key_Menu) << int(Qt::NoModifier);
  }

  void theMenuKeysReachTheSizingItem() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    CKorvaleDlg calculator;
    RunAsMainWindow(calculator, [&](QtDialogHost& host) {
      PopupWatch menu([](QWidget* popup) {
        auto* systemMenu = qobject_cast<QMenu*>(popup);
        QVERIFY(systemMenu != nullptr);
        QVERIFY(ActionFor(systemMenu, IDM_SIZING) != nullptr);
        systemMenu->close();
      });
      QVERIFY(KeyToFocus(host.Widget(), static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers)));
      QVERIFY(menu.Fired());
    });
  }

  // By keyboard, from the calculator's system menu and back.
  void fromTheCalculatorsSystemMenu() {
    CKorvaleDlg calculator;
    const int result = RunAsMainWindow(calculator, [&](QtDialogHost& host) {
      TypeInto(EditOf(calculator, IDC_PIPE_LENGTH), "1000");
      TypeInto(EditOf(calculator, IDC_MANNING_N), "0.013");
      TypeInto(EditOf(calculator, IDC_PIPE_DIAMETER), "0.3");
      TypeInto(EditOf(calculator, IDC_FLOW_RATE), "200");

      bool checked = false;
      // Armed before the menu opens: the sizing window comes once the menu has closed.
      ModalWatch sizingWindow([&](QWidget* window) {
        QCOMPARE(window->windowTitle(), QString("管径选择"));
        QVERIFY(QTest::qWaitForWindowActive(window, kWaitMs));
        CWnd& sizing = *calculator.GetLastActivePopup();
        QVERIFY(&sizing != &calculator);
        QVERIFY(!host.IsEnabled());
        // Centred over the calculator window.
        const QRect owner = host.Widget()->frameGeometry();
        const QSize size = window->frameGeometry().size();
        QCOMPARE(window->frameGeometry().topLeft(), QPoint(owner.left() + owner.width() / 2 - size.width() / 2,
                                                           owner.top() + owner.height() / 2 - size.height() / 2));
        QCOMPARE(EditOf(sizing, IDC_SIZING_LENGTH)->text(), QString("1000"));
        QCOMPARE(EditOf(sizing, IDC_SIZING_MANNING_N)->text(), QString("0.013"));
        QCOMPARE(EditOf(sizing, IDC_SIZING_FLOW_RATE)->text(), QString("200"));
        QCOMPARE(EditOf(sizing, IDC_HEAD_LOSS_LIMIT)->text(), QString());
        QCOMPARE(FocusIn(window), ControlOf(sizing, IDC_SIZING_LENGTH));

        // Tab to the limit, type it, Enter chooses.
        Keys(window, Qt::Key_Tab, 3);
        QCOMPARE(FocusIn(window), ControlOf(sizing, IDC_HEAD_LOSS_LIMIT));
        QTest::keyClicks(FocusIn(window), "3");
        Keys(window, Qt::Key_Return);
        QVERIFY(window->isVisible());
        QCOMPARE(TableOf(sizing)->topLevelItemCount(), 28);
        QCOMPARE(SelectedDn(sizing), QString("500"));
        QTreeWidgetItem* row = TableOf(sizing)->selectedItems().value(0);
        QCOMPARE(row->text(2), QString("2.9073952879879"));
        QCOMPARE(row->text(5), QString("满足"));
        QCOMPARE(TableOf(sizing)->topLevelItem(16)->text(5), QString("超出"));  // DN 450
        QCOMPARE(EditOf(sizing, IDC_SMALLEST_DIAMETER)->text(), QString("0.497069"));
        QVERIFY(QTest::qWaitFor([&] { return ShowsACurve(CurveOnScreen(sizing)); }, kWaitMs));
        const QImage dn500 = CurveOnScreen(sizing);

        // On to the table; the arrow takes the next size and its curve.
        Keys(window, Qt::Key_Tab, 3);
        QCOMPARE(FocusIn(window), ControlOf(sizing, IDC_SIZE_TABLE));
        Keys(window, Qt::Key_Down);
        QCOMPARE(SelectedDn(sizing), QString("600"));
        QVERIFY(CurveShownAfter(sizing, dn500) != dn500);
        checked = true;
        Keys(window, Qt::Key_Return);  // takes the row
      });
      PopupWatch menu([](QWidget* popup) {
        auto* systemMenu = qobject_cast<QMenu*>(popup);
        QVERIFY(systemMenu != nullptr);
        QAction* action = ActionFor(systemMenu, IDM_SIZING);
        QVERIFY2(action != nullptr, "the system menu has no sizing item");
        QCOMPARE(action->text(), QString("管径选择(&S)..."));
        QTest::mouseClick(systemMenu, Qt::LeftButton, {}, systemMenu->actionGeometry(action).center());
      });
      QVERIFY(KeyToFocus(host.Widget(), Qt::Key_Space, Qt::AltModifier));
      QVERIFY(menu.Fired());
      QVERIFY(sizingWindow.Fired());
      QVERIFY(checked);

      // Back in the calculator: D is the chosen size's, the rest as typed.
      QVERIFY(host.IsEnabled());
      QCOMPARE(EditOf(calculator, IDC_PIPE_DIAMETER)->text(), QString("0.6"));
      QCOMPARE(EditOf(calculator, IDC_PIPE_LENGTH)->text(), QString("1000"));
      QCOMPARE(EditOf(calculator, IDC_PRESSURE_DROP)->text(), QString("0"));
      QTest::mouseClick(ControlOf(calculator, IDC_CALCULATE), Qt::LeftButton);
      QCOMPARE(EditOf(calculator, IDC_PRESSURE_DROP)->text(),
               QString::fromLatin1(FormatFieldNumber(ComputePressureDrop(1000, 0.013, 0.6f, 200), 15).c_str()));
      Keys(host.Widget(), Qt::Key_Escape);
    });
    QCOMPARE(result, IDCANCEL);
  }

  // A real series chosen by keyboard from the box's list: its sizes on their
  // real bores, its inner diameter back, and the choice in the settings file.
  void aSeriesChosenByKeyboardListsItsRealBores() {
    CSizingDlg sizing(1000.0, 0.013, 200.0);
    const int result = RunAsMainWindow(sizing, [&](QtDialogHost&) {
      auto* box = qobject_cast<QComboBox*>(ControlOf(sizing, IDC_PIPE_SERIES));
      QVERIFY(box != nullptr);
      QCOMPARE(box->currentText(), QString("名义直径 DN/1000"));
      const int pe100 = box->findText("PE100 给水管 SDR17 PN1.0");
      QVERIFY2(pe100 > 0, "the shipped series are not beside the test program");
      box->setFocus(Qt::TabFocusReason);
      QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget*>(box), kWaitMs);
      QTest::keyClick(box, Qt::Key_F4);
      QTRY_VERIFY_WITH_TIMEOUT(box->view()->isVisible(), kWaitMs);
      for (int i = 0; i < pe100; ++i) QTest::keyClick(box->view(), Qt::Key_Down);
      QTest::keyClick(box->view(), Qt::Key_Return);
      QTRY_VERIFY_WITH_TIMEOUT(!box->view()->isVisible(), kWaitMs);
      QCOMPARE(box->currentIndex(), pe100);
      QCOMPARE(TableOf(sizing)->headerItem()->text(2), QString("d_j（mm）"));
      // The series brings the building code's formula and its C.
      QCOMPARE(qobject_cast<QComboBox*>(ControlOf(sizing, IDC_FORMULA))->currentText(),
               QString("海曾-威廉公式（建筑给水）"));

      TypeInto(EditOf(sizing, IDC_HEAD_LOSS_LIMIT), "3");
      QTest::mouseClick(ControlOf(sizing, IDC_CHOOSE_SIZE), Qt::LeftButton);
      QCOMPARE(SelectedDn(sizing), QString("560"));
      QTreeWidgetItem* row = TableOf(sizing)->selectedItems().value(0);
      QCOMPARE(row->text(1), QString("560 × 33.2"));
      QCOMPARE(row->text(2), QString("493.6"));
      QCOMPARE(row->text(6), QString("满足"));
      QVERIFY(QTest::qWaitFor([&] { return ShowsACurve(CurveOnScreen(sizing)); }, kWaitMs));
      QTest::mouseClick(ControlOf(sizing, IDOK), Qt::LeftButton);
    });
    QCOMPARE(result, IDOK);
    QVERIFY(sizing.m_chosenDiameter);
    QCOMPARE(*sizing.m_chosenDiameter, 0.4936f);
    const QString file = qEnvironmentVariable("XDG_CONFIG_HOME") + "/Pipe/Pipe.ini";
    QCOMPARE(QSettings(file, QSettings::IniFormat).value("Sizing/Series").toString(), QString("PE100 SDR17"));
    // The next window opens on it; the tests after this one start from the nominal series again.
    CSizingDlg again(1000.0, 0.013, 200.0);
    RunAsMainWindow(again, [&](QtDialogHost& host) {
      QCOMPARE(qobject_cast<QComboBox*>(ControlOf(again, IDC_PIPE_SERIES))->currentText(),
               QString("PE100 给水管 SDR17 PN1.0"));
      Keys(host.Widget(), Qt::Key_Escape);
    });
    QVERIFY(AfxGetApp()->WriteProfileString("Sizing", "Series", "nominal"));
  }
};

KORVALE_WINDOW_TEST(SizingWindowTest);

#include "SizingWindowTest.moc"
