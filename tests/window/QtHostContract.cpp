// The window contract on the real windows: keys, clicks, the input method and
// the system menu as a user gives them, on Qt's offscreen platform.
#include "tests/platform/HostContract.h"
#include "tests/window/WindowFixture.h"

#include "platform/CWinApp.h"
#include "platform/Cp936.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/qt/QtDialogHost.h"
#include "platform/qt/QtWindowingLayer.h"
#include "res/ProgramResources.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QHeaderView>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>

#include <functional>

namespace {

class QtUserWindow final : public UserWindow {
public:
  QtUserWindow(CDialog& dialog, QtDialogHost& host) : m_dialog(dialog), m_host(host) {}

  void PressEnter() override { QTest::keyClick(KeyTarget(), Qt::Key_Return); }
  void PressEscape() override { QTest::keyClick(KeyTarget(), Qt::Key_Escape); }
  void PressAltF4() override { QTest::keyClick(KeyTarget(), Qt::Key_F4, Qt::AltModifier); }
  void ClickCloseBox() override { m_host.Widget()->close(); }

  void ChooseFromSystemMenu(unsigned command) override {
    WithSystemMenu([command](QMenu& menu) {
      for (QAction* action : menu.actions()) {
        if (action->isSeparator() || action->data().toUInt() != command) continue;
        QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(action).center());
        return;
      }
      ADD_FAILURE() << "the system menu has no item 0x" << std::hex << command;
      menu.close();
    });
  }

  std::vector<MenuItem> SystemMenuAsShown() override {
    std::vector<MenuItem> shown;
    WithSystemMenu([&](QMenu& menu) {
      for (QAction* action : menu.actions())
        shown.push_back(action->isSeparator() ? MenuItem{"-", 0}
                                              : MenuItem{action->text().toStdString(), action->data().toUInt()});
      menu.close();
    });
    return shown;
  }

  void Type(int id, std::string_view utf8) override {
    auto* edit = qobject_cast<QLineEdit*>(Widget(id));
    ASSERT_NE(edit, nullptr) << "no edit " << id;
    // Through the input method, which takes any text, as a user types Chinese.
    TypeInto(edit, QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())), Typing::kInputMethod);
  }

  void Click(int id) override {
    QWidget* widget = Widget(id);
    ASSERT_NE(widget, nullptr) << "no control " << id;
    QTest::mouseClick(widget, Qt::LeftButton);
  }

  void Focus(int id) override {
    QWidget* widget = Widget(id);
    ASSERT_NE(widget, nullptr) << "no control " << id;
    widget->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(QTest::qWaitFor([widget] { return QApplication::focusWidget() == widget; }, kWaitMs));
  }

  std::string Shown(int id) override {
    if (auto* box = qobject_cast<QComboBox*>(Widget(id))) return box->currentText().toStdString();
    auto* edit = qobject_cast<QLineEdit*>(Widget(id));
    return edit != nullptr ? edit->text().toStdString() : std::string("(not an edit)");
  }

  int FocusId() override {
    // Activation is asynchronous: the focus reaches a window just shown a little later.
    QWidget* window = m_host.Widget();
    const auto inside = [window] {
      QWidget* focus = QApplication::focusWidget();
      return focus != nullptr && focus->window() == window;
    };
    if (!QTest::qWaitFor(inside, kWaitMs)) return 0;
    const DialogTemplate* tmpl = FindDialogTemplate(m_dialog.TemplateId());
    for (const DialogItemTemplate& item : tmpl->items)
      if (Widget(item.id) == QApplication::focusWidget()) return item.id;
    return 0;
  }

  void FocusOn(int id) override {
    QWidget* widget = Widget(id);
    ASSERT_NE(widget, nullptr) << "no control " << id;
    widget->setFocus(Qt::TabFocusReason);
  }

  void ClickRow(int id, int row) override {
    auto* list = qobject_cast<QTreeWidget*>(Widget(id));
    ASSERT_NE(list, nullptr) << "no list " << id;
    QTreeWidgetItem* item = list->topLevelItem(row);
    ASSERT_NE(item, nullptr) << "no row " << row;
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
  }

  void PressDown() override { QTest::keyClick(KeyTarget(), Qt::Key_Down); }
  void PressUp() override { QTest::keyClick(KeyTarget(), Qt::Key_Up); }
  void PressF4() override { QTest::keyClick(KeyTarget(), Qt::Key_F4); }
  void PressAltDown() override { QTest::keyClick(KeyTarget(), Qt::Key_Down, Qt::AltModifier); }
  void TypeCharacter(char c) override { QTest::keyClicks(KeyTarget(), QString(QChar(c))); }
  bool IsDroppedDown(int id) override {
    auto* box = qobject_cast<QComboBox*>(Widget(id));
    return box != nullptr && box->view()->isVisible();
  }

  std::vector<std::vector<std::string>> ListShown(int id) override {
    auto* list = qobject_cast<QTreeWidget*>(Widget(id));
    if (list == nullptr) return {};
    std::vector<std::vector<std::string>> shown(1);
    for (int c = 0; c < list->columnCount(); ++c) shown[0].push_back(list->headerItem()->text(c).toStdString());
    for (int r = 0; r < list->topLevelItemCount(); ++r) {
      shown.emplace_back();
      for (int c = 0; c < list->columnCount(); ++c) shown.back().push_back(list->topLevelItem(r)->text(c).toStdString());
    }
    return shown;
  }

  bool WaitFor(const std::function<bool()>& done) override { return QTest::qWaitFor(done, kWaitMs); }

  COLORREF ColourAt(int id, int x, int y) override {
    QWidget* widget = Widget(id);
    if (widget == nullptr) return 0xFFFFFFFF;
    const QImage image = widget->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    const QColor colour = image.pixelColor(qRound(x * ratio), qRound(y * ratio));
    return RGB(static_cast<unsigned>(colour.red()), static_cast<unsigned>(colour.green()),
               static_cast<unsigned>(colour.blue()));
  }

private:
  QWidget* Widget(int id) const { return QtDialogHost::ToWidget(m_dialog.GetDlgItem(id)); }

  // Keys go where the window's focus is; the window itself when no control
  // has it; an open combo box's list while it shows.
  QWidget* KeyTarget() const {
    if (QWidget* popup = QApplication::activePopupWidget())
      return popup->focusWidget() != nullptr ? popup->focusWidget() : popup;
    QWidget* focus = m_host.Widget()->focusWidget();
    return focus != nullptr ? focus : m_host.Widget();
  }

  // Opens the system menu with Alt+Space and calls `f` once the menu is up and
  // active; `f` must close it. The menu runs its own loop inside the key press,
  // so the timer is how `f` gets into it.
  void WithSystemMenu(const std::function<void(QMenu&)>& f) {
    bool called = false;
    QElapsedTimer waited;
    waited.start();
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (menu == nullptr || !menu->isVisible()) return;
      // A choice made before the menu's own activation has gone through leaves
      // that activation queued behind whatever the choice opens.
      if (menu->windowHandle() != QGuiApplication::focusWindow() && !waited.hasExpired(kWaitMs)) return;
      look.stop();
      called = true;
      f(*menu);
    });
    look.start(5);
    QTest::keyClick(KeyTarget(), Qt::Key_Space, Qt::AltModifier);
    look.stop();
    EXPECT_TRUE(called) << "the system menu did not open";
  }

  CDialog& m_dialog;
  QtDialogHost& m_host;
};

class QtHostDriver final : public HostDriver {
public:
  int Run(CDialog& dialog, const std::function<void(UserWindow&)>& inside) override {
    // A timer of this call, not a single shot: a dialog that never runs must not
    // leave it to fire in a later run.
    QTimer start;
    start.setSingleShot(true);
    QObject::connect(&start, &QTimer::timeout, [&] {
      auto* host = dynamic_cast<QtDialogHost*>(dialog.GetHost());
      if (host == nullptr) {
        ADD_FAILURE() << "the dialog's run has no window";
        return;
      }
      if (QTest::qWaitForWindowActive(host->Widget(), kWaitMs)) {
        QtUserWindow window(dialog, *host);
        inside(window);
      } else {
        ADD_FAILURE() << "the window did not become active";
      }
      // A window left open is broken off: its loop ends without a result.
      if (dialog.GetHost() == host && host->Widget()->isVisible()) host->Widget()->done(-2);
    });
    start.start(0);
    return dialog.DoModal();
  }
};

// The profile's file on Linux, where the user's settings are looked for, in
// UTF-8 and readable by any INI reader; its folder is made when first written.
TEST(QtProfile, TheSettingsFileIsTheProgramsOwnUnderXdgConfigHome) {
  CWinApp& app = *AfxGetApp();
  ASSERT_TRUE(app.WriteProfileString("Sizing", "Series", Utf8ToCp936("PE100 SDR17 管").c_str()));
  const QString file = qEnvironmentVariable("XDG_CONFIG_HOME") + "/Pipe/Pipe.ini";
  QFile written(file);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << file.toStdString();
  const QByteArray bytes = written.readAll();
  EXPECT_TRUE(bytes.contains("[Sizing]")) << bytes.toStdString();
  EXPECT_TRUE(bytes.contains("Series=PE100 SDR17 \xe7\xae\xa1") || bytes.contains("Series=PE100 SDR17 管"))
      << bytes.toStdString();
  // Read again from the file, as the next run reads it.
  EXPECT_EQ(QSettings(file, QSettings::IniFormat).value("Sizing/Series").toString(), QString("PE100 SDR17 管"));
}

// A settings file that cannot be written (its folder is a file) is a failure, not a crash.
TEST(QtProfile, AWriteThatCannotLandFails) {
  const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
  QTemporaryDir blocked;
  QFile blocker(blocked.path() + "/Pipe");
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  qputenv("XDG_CONFIG_HOME", blocked.path().toLocal8Bit());
  CWinApp& app = *AfxGetApp();
  EXPECT_FALSE(app.WriteProfileString("Sizing", "Series", "nominal"));
  EXPECT_EQ(app.GetProfileString("Sizing", "Series", "none"), "none");
  qputenv("XDG_CONFIG_HOME", saved);
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  TheWindowTestApp();
  QApplication application(argc, argv);
  // The profile goes to a settings folder of the run's own, never the user's.
  const QTemporaryDir settings;
  qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
  AfxSetResourceSet(&ProgramResources());
  const QtWindowingLayer windowing;
  QtHostDriver driver;
  SetHostDriver(&driver);
  return RUN_ALL_TESTS();
}
