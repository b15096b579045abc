// The window contract on the real windows: keys, clicks, the input method and
// the system menu as a user gives them, on Qt's offscreen platform.
#include "tests/platform/HostContract.h"
#include "tests/window/WindowFixture.h"

#include "platform/CWinApp.h"
#include "platform/Cp936.h"
#include "platform/GridNotices.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/qt/GridControl.h"
#include "platform/qt/QtDialogHost.h"
#include "platform/qt/QtWindowSystem.h"
#include "platform/qt/QtWindowingLayer.h"
#include "res/ProgramResources.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDialog>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>

#include <functional>
#include <string_view>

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
    // Through the input method, which takes any text, as a user types Chinese;
    // an emptied field by Delete.
    TypeInto(edit, QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())),
             utf8.empty() ? Typing::kKeys : Typing::kInputMethod);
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
    QWidget* control = Widget(id);
    return control != nullptr ? TextOf(control) : std::string("(no control)");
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
      for (int c = 0; c < list->columnCount(); ++c)
        shown.back().push_back(list->topLevelItem(r)->text(c).toStdString());
    }
    return shown;
  }

  int SelectedRow(int id) override {
    auto* list = qobject_cast<QTreeWidget*>(Widget(id));
    if (list == nullptr) return -1;
    const QList<QTreeWidgetItem*> selected = list->selectedItems();
    return selected.size() == 1 ? list->indexOfTopLevelItem(selected.first()) : -1;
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

  void ClickCell(int id, int row, int column, bool shift) override {
    auto* view = qobject_cast<QTableView*>(Widget(id));
    ASSERT_NE(view, nullptr) << "no grid " << id;
    const QModelIndex index = view->model()->index(row, column);
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, shift ? Qt::ShiftModifier : Qt::NoModifier,
                      view->visualRect(index).center());
  }

  void DoubleClickCell(int id, int row, int column) override {
    auto* view = qobject_cast<QTableView*>(Widget(id));
    ASSERT_NE(view, nullptr) << "no grid " << id;
    const QModelIndex index = view->model()->index(row, column);
    view->scrollTo(index);
    const QPoint at = view->visualRect(index).center();
    // A press, a release, then the second press that the toolkit reports as the double click.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
  }

  void PressKey(unsigned key, unsigned modifiers) override {
    Qt::KeyboardModifiers held;
    if ((modifiers & kGridShift) != 0) held |= Qt::ShiftModifier;
    if ((modifiers & kGridControl) != 0) held |= Qt::ControlModifier;
    if ((modifiers & kGridAlt) != 0) held |= Qt::AltModifier;
    QTest::keyClick(KeyTarget(), QtKey(key, modifiers), held);
  }

  void TypeText(std::string_view utf8) override {
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    for (const QChar c : text) {
      // Where the focus is now: the first character opens the cell's editor.
      QWidget* target = KeyTarget();
      if (c.unicode() < 0x80) {
        QTest::keyClick(target, c.toLatin1());
      } else {
        QInputMethodEvent commit;
        commit.setCommitString(QString(c));
        QApplication::sendEvent(target, &commit);
      }
    }
  }

  std::vector<std::vector<std::string>> GridShown(int id) override {
    auto* view = qobject_cast<QTableView*>(Widget(id));
    if (view == nullptr) return {};
    const QAbstractItemModel* model = view->model();
    std::vector<std::vector<std::string>> shown(1);
    for (int c = 0; c < model->columnCount(); ++c)
      shown[0].push_back(model->headerData(c, Qt::Horizontal).toString().toStdString());
    for (int r = 0; r < model->rowCount(); ++r) {
      shown.emplace_back();
      for (int c = 0; c < model->columnCount(); ++c)
        shown.back().push_back(model->data(model->index(r, c)).toString().toStdString());
    }
    return shown;
  }

  std::vector<std::string> EditorChoices(int id) override {
    auto* view = qobject_cast<QTableView*>(Widget(id));
    std::vector<std::string> shown;
    if (view == nullptr) return shown;
    for (QLineEdit* editor : view->viewport()->findChildren<QLineEdit*>()) {
      if (!editor->isVisible() || editor->completer() == nullptr) continue;
      const QAbstractItemModel* model = editor->completer()->model();
      for (int r = 0; r < model->rowCount(); ++r)
        shown.push_back(model->data(model->index(r, 0)).toString().toStdString());
    }
    return shown;
  }

  std::string EditorShown(int id) override {
    auto* view = qobject_cast<QTableView*>(Widget(id));
    if (view == nullptr) return "(no grid)";
    for (QLineEdit* editor : view->viewport()->findChildren<QLineEdit*>())
      if (editor->isVisible()) return editor->text().toStdString();
    return "(no editor)";
  }

  std::optional<CRect> FrameOnScreen() override {
    const QRect frame = m_host.Widget()->frameGeometry();
    return CRect{frame.left(), frame.top(), frame.left() + frame.width(), frame.top() + frame.height()};
  }

  void PressF1() override { QTest::keyClick(KeyTarget(), Qt::Key_F1); }
  void PressSpace() override { QTest::keyClick(KeyTarget(), Qt::Key_Space); }

  bool WholeTextSelected(int id) override {
    auto* edit = qobject_cast<QLineEdit*>(Widget(id));
    return edit != nullptr && (edit->text().isEmpty() || edit->selectedText() == edit->text());
  }

  std::string Title() override { return m_host.Widget()->windowTitle().toStdString(); }

  std::vector<std::string> TextsShown() override {
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < m_host.Template().items.size(); ++i) texts.push_back(TextOf(m_host.ControlAt(i)));
    return texts;
  }

  std::vector<Box> AnswerBoxes(const std::function<void()>& act,
                               const std::function<void(BoxUser&)>& inFirst) override {
    BoxesSeen seen{m_dialog, m_host.Widget(), {}, {}};
    {
      const BoxAnswerer answerer(seen, inFirst ? &inFirst : nullptr);
      act();
    }
    return seen.boxes;
  }

  bool InDialogItOpens(const std::function<void()>& act, const std::function<void(UserWindow&)>& inside) override {
    bool opened = false;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
      // The dialog it opened is the window's active pop-up while it runs.
      auto* dialog = dynamic_cast<CDialog*>(m_dialog.GetLastActivePopup());
      if (dialog == nullptr || dialog == &m_dialog) return;
      auto* host = dynamic_cast<QtDialogHost*>(dialog->GetHost());
      if (host == nullptr || !host->Widget()->isVisible()) return;
      look.stop();
      opened = true;
      if (QTest::qWaitForWindowActive(host->Widget(), kWaitMs)) {
        QtUserWindow window(*dialog, *host);
        inside(window);
      } else {
        ADD_FAILURE() << "the dialog that opened did not become active";
      }
      if (dialog->GetHost() == host && host->Widget()->isVisible()) host->Widget()->done(-2);
    });
    look.start(5);
    act();
    // What the action posted instead runs here, while the timer still looks.
    QCoreApplication::processEvents();
    look.stop();
    return opened;
  }

private:
  struct BoxesSeen {
    CDialog& dialog;
    QWidget* window;
    std::vector<Box> boxes;
    std::vector<QPointer<QWidget>> widgets;  // each box's, in the same order
  };

  class QtBoxUser final : public BoxUser {
  public:
    explicit QtBoxUser(QWidget* box) : m_box(box) {}
    void PressF1() override { QTest::keyClick(m_box, Qt::Key_F1); }

  private:
    QWidget* m_box;
  };

  // Reads and answers the boxes that open while it lives. A box runs its own
  // loop, so a timer reaches into it; Qt fires no timer again while its own
  // call runs, so what is done in the first box has an answerer of its own.
  class BoxAnswerer {
  public:
    BoxAnswerer(BoxesSeen& seen, const std::function<void(BoxUser&)>* inFirst) {
      QObject::connect(&m_timer, &QTimer::timeout, [this, &seen, inFirst] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) return;
        for (const QPointer<QWidget>& known : seen.widgets)
          if (known.data() == box) return;
        // A modal box holds the window back however the framework left it.
        Box shown{box->windowTitle().toStdString(),
                  box->text().toStdString(),
                  static_cast<int>(box->buttons().size()),
                  box->icon() == QMessageBox::Warning,
                  -1,
                  seen.dialog.IsWindowEnabled() != FALSE && box->windowModality() == Qt::NonModal,
                  seen.dialog.IsWindowEnabled() != FALSE};
        for (std::size_t i = 0; i < seen.widgets.size(); ++i)
          if (seen.widgets[i].data() == box->parentWidget()) shown.over = static_cast<int>(i);
        if (shown.over < 0 && box->parentWidget() != seen.window)
          ADD_FAILURE() << "a box over neither the window nor a box";
        seen.boxes.push_back(shown);
        seen.widgets.emplace_back(box);
        if (seen.boxes.size() == 1 && inFirst != nullptr) {
          const BoxAnswerer inner(seen, nullptr);
          QtBoxUser user(box);
          (*inFirst)(user);
        }
        QTest::keyClick(box, Qt::Key_Return);
      });
      m_timer.start(5);
    }
    BoxAnswerer(const BoxAnswerer&) = delete;
    BoxAnswerer& operator=(const BoxAnswerer&) = delete;

  private:
    QTimer m_timer;
  };

  QWidget* Widget(int id) const { return QtDialogHost::ToWidget(m_dialog.GetDlgItem(id)); }

  static Qt::Key QtKey(unsigned key, unsigned modifiers) {
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return static_cast<Qt::Key>(key);
    switch (key) {
      case VK_RETURN: return Qt::Key_Return;
      case VK_ESCAPE: return Qt::Key_Escape;
      case VK_TAB: return (modifiers & kGridShift) != 0 ? Qt::Key_Backtab : Qt::Key_Tab;
      case VK_BACK: return Qt::Key_Backspace;
      case VK_UP: return Qt::Key_Up;
      case VK_DOWN: return Qt::Key_Down;
      case VK_LEFT: return Qt::Key_Left;
      case VK_RIGHT: return Qt::Key_Right;
      case VK_HOME: return Qt::Key_Home;
      case VK_END: return Qt::Key_End;
      case VK_PRIOR: return Qt::Key_PageUp;
      case VK_NEXT: return Qt::Key_PageDown;
      case VK_INSERT: return Qt::Key_Insert;
      case VK_DELETE: return Qt::Key_Delete;
      case VK_F2: return Qt::Key_F2;
      default: ADD_FAILURE() << "no Qt key for 0x" << std::hex << key; return Qt::Key_unknown;
    }
  }

  // A control's text as it shows: a combo box's choice, an edit's, a label's, a
  // button's; none for others.
  static std::string TextOf(QWidget* control) {
    if (auto* box = qobject_cast<QComboBox*>(control)) return box->currentText().toStdString();
    if (auto* label = qobject_cast<QLabel*>(control)) return label->text().toStdString();
    if (auto* button = qobject_cast<QAbstractButton*>(control)) return button->text().toStdString();
    if (auto* edit = qobject_cast<QLineEdit*>(control)) return edit->text().toStdString();
    return {};
  }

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
  // Help never starts: the engine only records what it was asked.
  QtHostDriver() {
    TheDesktop().SetHelpEngine([this](std::string_view file, UINT command, DWORD data) {
      m_helpAsked.push_back({std::string(file), command, data});
      return false;
    });
  }
  ~QtHostDriver() override { TheDesktop().SetHelpEngine({}); }
  QtHostDriver(const QtHostDriver&) = delete;
  QtHostDriver& operator=(const QtHostDriver&) = delete;

  std::optional<std::vector<HelpRequest>> HelpAsked() override { return m_helpAsked; }

  int Run(CDialog& dialog, const std::function<void(UserWindow&)>& inside) override {
    if (m_depth == 0) m_helpAsked.clear();
    ++m_depth;
    const int result = RunOnce(dialog, inside);
    --m_depth;
    return result;
  }

private:
  int RunOnce(CDialog& dialog, const std::function<void(UserWindow&)>& inside) {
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

  std::vector<HelpRequest> m_helpAsked;
  int m_depth = 0;
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Listing the tests (as ctest's discovery does at build time) needs no display.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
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
