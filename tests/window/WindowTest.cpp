// The calculator window and the About box as real Qt windows, driven through
// the keyboard, the mouse and the input method on the offscreen platform.

#include "platform/CMenu.h"
#include "platform/CWinApp.h"
#include "platform/CommandIds.h"
#include "platform/Cp936.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/Styles.h"
#include "platform/qt/ProgramNames.h"
#include "platform/qt/QtDialogHost.h"
#include "platform/qt/QtIcon.h"
#include "platform/qt/QtWindowSystem.h"
#include "platform/qt/QtWindowingLayer.h"
#include "res/ProgramResources.h"
#include "res/ResourceIds.h"
#include "ui/KorvaleDlg.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QFontInfo>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

// The application object the dialogs expect; its help command is the framework's.
class TestApp : public CWinApp {
public:
  const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
  static const MessageMap* GetThisMessageMap() {
    static const MessageMapEntry entries[] = {OnCommand(ID_HELP, &CWinApp::OnHelp)};
    static const MessageMap map{CWinApp::GetThisMessageMap(), entries};
    return &map;
  }
};

struct HelpCall {
  std::string file;
  UINT command;
  DWORD data;
};

QtDialogHost* HostOf(CWnd& wnd) { return dynamic_cast<QtDialogHost*>(wnd.GetHost()); }

QWidget* Control(CWnd& wnd, int id) { return QtDialogHost::ToWidget(wnd.GetDlgItem(id)); }

QLineEdit* Edit(CWnd& wnd, int id) { return qobject_cast<QLineEdit*>(Control(wnd, id)); }

// How long a step may take before the test gives up on it. Generous: under
// valgrind or on a loaded machine, showing and activating a window takes seconds.
constexpr int kWait = 20000;

// Calls `f` once with the first widget `find` returns, as soon as `ready`
// holds for it. A modal window or a menu runs its own event loop inside the
// call that opens it, so the test reaches it from a timer that fires inside
// that loop; the timer's interval is only how often it looks. Stops looking
// when it goes out of scope. A window left open by a failure (of `f`, or of
// `ready` within the wait) is closed so the run goes on.
class Watch {
public:
  Watch(std::function<QWidget*()> find, std::function<bool(QWidget*)> ready, std::function<void(QWidget*)> f) {
    QObject::connect(&m_timer, &QTimer::timeout,
                     [this, find = std::move(find), ready = std::move(ready), f = std::move(f)] {
                       QWidget* found = find();
                       if (found == nullptr || !found->isVisible()) return;
                       if (!m_seen.isValid()) m_seen.start();
                       const bool isReady = ready(found);
                       if (!isReady && !m_seen.hasExpired(kWait)) return;
                       m_timer.stop();
                       m_fired = true;
                       QPointer<QWidget> alive(found);
                       if (isReady)
                         f(found);
                       else
                         QTest::qFail("the window that opened never became ready", __FILE__, __LINE__);
                       if (alive && alive->isVisible() && QTest::currentTestFailed()) Close(alive);
                     });
    m_timer.start(5);
  }
  Watch(const Watch&) = delete;
  Watch& operator=(const Watch&) = delete;
  bool Fired() const { return m_fired; }

private:
  static void Close(QWidget* window) {
    if (auto* dialog = qobject_cast<QDialog*>(window))
      dialog->done(-2);
    else
      window->close();
  }

  QTimer m_timer;
  QElapsedTimer m_seen;
  bool m_fired = false;
};

// The first modal window to show up that was not the modal window at arming
// time. Steps that need its focus wait for it themselves (FocusIn).
struct ModalWatch : Watch {
  explicit ModalWatch(std::function<void(QWidget*)> f)
      : Watch(
            [before = QPointer<QWidget>(QApplication::activeModalWidget())]() -> QWidget* {
              QWidget* now = QApplication::activeModalWidget();
              return now != before.data() ? now : nullptr;
            },
            [](QWidget*) { return true; }, std::move(f)) {}
};

// The menu that opens, once its activation has gone through. The platform
// activates a window asynchronously on showing it; a choice made before that
// leaves the menu's activation queued behind the window the choice opens, and
// the menu's owner, blocked by that window, ends up active instead of it.
struct PopupWatch : Watch {
  explicit PopupWatch(std::function<void(QWidget*)> f)
      : Watch([] { return QApplication::activePopupWidget(); },
              [](QWidget* popup) { return popup->windowHandle() == QGuiApplication::focusWindow(); }, std::move(f)) {}
};

void Type(QLineEdit* edit, const QString& text, const QString& how) {
  edit->setFocus();
  edit->selectAll();
  if (how == "keys") {
    if (text.isEmpty())
      QTest::keyClick(edit, Qt::Key_Delete);
    else
      QTest::keyClicks(edit, text);
  } else if (how == "ime") {
    QInputMethodEvent preedit(text, {});
    QApplication::sendEvent(edit, &preedit);
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(edit, &commit);
  } else {
    QApplication::clipboard()->setText(text);
    QTest::keySequence(edit, QKeySequence::Paste);
  }
}

// The focus widget once the focus is inside `window`: activation is
// asynchronous, so a window just shown or just uncovered may not have it yet.
// nullptr when it does not get there in time.
QWidget* FocusIn(QWidget* window) {
  const auto inside = [window] {
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr && focus->window() == window;
  };
  if (QTest::qWaitFor(inside, kWait)) return QApplication::focusWidget();
  const QWidget* active = QApplication::activeWindow();
  qWarning("the focus did not reach \"%s\"; the active window is \"%s\"", qPrintable(window->windowTitle()),
           active != nullptr ? qPrintable(active->windowTitle()) : "none");
  return nullptr;
}

// A key to whatever has the focus in `window`; false when nothing there gets it.
[[nodiscard]] bool KeyToFocus(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* focus = FocusIn(window);
  if (focus == nullptr) return false;
  QTest::keyClick(focus, key, modifiers);
  return true;
}

int Round(double value) { return static_cast<int>(std::lround(value)); }

// The item of an open system menu that sends `command`.
QAction* ActionFor(QMenu* menu, UINT command) {
  for (QAction* action : menu->actions())
    if (!action->isSeparator() && action->data().toUInt() == command) return action;
  return nullptr;
}

}  // namespace

class WindowTest : public QObject {
  Q_OBJECT

public:
  WindowTest(TestApp& app, QtWindowSystem& system) : m_app(app), m_system(system) {}

private:
  TestApp& m_app;
  QtWindowSystem& m_system;
  std::vector<HelpCall> m_help;
  bool m_helpStarts = true;
  QTimer m_watchdog;

  // Runs the calculator window with `script` started from inside its modal loop.
  int RunMain(CKorvaleDlg& dlg, std::function<void(QtDialogHost&)> script) {
    m_app.m_pMainWnd = &dlg;
    QTimer::singleShot(0, qApp, [&dlg, script] {
      QtDialogHost* host = HostOf(dlg);
      QVERIFY(host != nullptr);
      if (QTest::qWaitForWindowActive(host->Widget(), kWait))
        script(*host);
      else
        QTest::qFail("the calculator window did not become active", __FILE__, __LINE__);
      // A failed step can leave the window open; end it rather than wait for the watchdog.
      if (QTest::currentTestFailed() && host->Widget()->isVisible()) host->EndDialog(-2);
    });
    m_watchdog.start();
    const int result = dlg.DoModal();
    m_watchdog.stop();
    return result;
  }

private slots:
  void initTestCase() {
    m_system.SetHelpEngine([this](std::string_view file, UINT command, DWORD data) {
      m_help.push_back({std::string(file), command, data});
      return m_helpStarts;
    });
    // A window that never ends would hang the run: end every modal window instead.
    // Only a guard against hangs, well beyond any step's own wait.
    m_watchdog.setSingleShot(true);
    m_watchdog.setInterval(3 * kWait);
    connect(&m_watchdog, &QTimer::timeout, this, [] {
      QTest::qFail("watchdog: closing the windows left open", __FILE__, __LINE__);
      if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
      for (int i = 0; i < 10; ++i)
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->done(-2);
    });
  }

  void init() {
    m_help.clear();
    m_helpStarts = true;
  }

  void layout_data() {
    QTest::addColumn<UINT>("templateId");
    QTest::addColumn<int>("index");
    for (UINT id : {IDD_MAIN_DIALOG, IDD_ABOUTBOX}) {
      const DialogTemplate* tmpl = FindDialogTemplate(id);
      QVERIFY(tmpl != nullptr);
      for (int i = 0; i < static_cast<int>(tmpl->items.size()); ++i)
        QTest::addRow("%u/%d", id, i) << id << i;
    }
  }

  void layout() {
    QFETCH(UINT, templateId);
    QFETCH(int, index);
    const DialogTemplate& tmpl = *FindDialogTemplate(templateId);
    QtDialogHost host(nullptr, tmpl, nullptr);
    const QFontMetrics metrics(host.Widget()->font());
    const int baseX = (metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") / 26 + 1) / 2;
    const int baseY = metrics.height();
    QCOMPARE(host.BaseUnits().x, baseX);
    QCOMPARE(host.BaseUnits().y, baseY);

    const DialogItemTemplate& item = tmpl.items[static_cast<std::size_t>(index)];
    // Each of x, y, width and height converted on its own.
    QRect expected(Round(item.x * baseX / 4.0), Round(item.y * baseY / 8.0), Round(item.cx * baseX / 4.0),
                   Round(item.cy * baseY / 8.0));
    if ((item.style & SS_TYPEMASK) == SS_ICON && item.kind == ControlKind::Static) expected.setSize({32, 32});
    QCOMPARE(host.ControlAt(static_cast<std::size_t>(index))->geometry(), expected);

    // The window: the template's size, fixed, with no minimise or maximise box.
    const QSize client(Round(tmpl.cx * baseX / 4.0), Round(tmpl.cy * baseY / 8.0));
    QCOMPARE(host.Widget()->size(), client);
    QCOMPARE(host.Widget()->minimumSize(), client);
    QCOMPARE(host.Widget()->maximumSize(), client);
    const Qt::WindowFlags flags = host.Widget()->windowFlags();
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowCloseButtonHint);
  }

  void font() {
    const QFont desktopFont = QGuiApplication::font();
    QtDialogHost host(nullptr, *FindDialogTemplate(IDD_MAIN_DIALOG), nullptr);
    // The fields are made while the application holds the dialog's font; it
    // gets its own back, which message boxes and menus draw in.
    QCOMPARE(QGuiApplication::font(), desktopFont);
    QVERIFY(QGuiApplication::font() != host.Widget()->font());
    const QFontInfo info(host.Widget()->font());
    // The Song glyphs the program carries, unless the desktop has the face itself.
    QVERIFY2(info.family() == "Korvale Song" || QFontDatabase::hasFamily("宋体"), qPrintable(info.family()));
    QCOMPARE(info.pixelSize(), 12);
    QCOMPARE(host.BaseUnits().y, 12);
  }

  void accessibleNames() {
    QtDialogHost host(nullptr, *FindDialogTemplate(IDD_MAIN_DIALOG), nullptr);
    QCOMPARE(QtDialogHost::ToWidget(host.FindControl(IDC_PIPE_LENGTH))->accessibleName(), QString("管长L"));
    QCOMPARE(QtDialogHost::ToWidget(host.FindControl(IDC_MANNING_N))->accessibleName(), QString("曼宁系数n"));
    QCOMPARE(QtDialogHost::ToWidget(host.FindControl(IDC_PIPE_DIAMETER))->accessibleName(), QString("管段直径D"));
    QCOMPARE(QtDialogHost::ToWidget(host.FindControl(IDC_FLOW_RATE))->accessibleName(), QString("管段流量Q"));
    QVERIFY(QtDialogHost::ToWidget(host.FindControl(IDC_PIPE_LENGTH))->testAttribute(Qt::WA_InputMethodEnabled));
  }

  void openingFocusTabOrderAndPlacement() {
    CKorvaleDlg dlg;
    const int result = RunMain(dlg, [&](QtDialogHost& host) {
      QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), Control(dlg, IDC_PIPE_LENGTH), kWait);
      for (int id : {IDC_PIPE_LENGTH, IDC_MANNING_N, IDC_PIPE_DIAMETER, IDC_FLOW_RATE, IDC_PRESSURE_DROP})
        QCOMPARE(Edit(dlg, id)->text(), QString("0"));
      for (int id : {IDC_MANNING_N, IDC_PIPE_DIAMETER, IDC_FLOW_RATE, IDC_CALCULATE, IDC_PRESSURE_DROP,
                     IDC_PIPE_LENGTH}) {
        QVERIFY(KeyToFocus(host.Widget(), Qt::Key_Tab));
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), Control(dlg, id), kWait);
      }
      // Centred in the primary screen's work area.
      const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
      const QSize size = host.Widget()->frameGeometry().size();
      QCOMPARE(host.Widget()->frameGeometry().topLeft(),
               QPoint(area.left() + area.width() / 2 - size.width() / 2, area.top() + area.height() / 2 - size.height() / 2));
      // The application icon, 32 and 16 pixels.
      const QList<QSize> sizes = host.Widget()->windowIcon().availableSizes();
      QVERIFY(sizes.contains(QSize(32, 32)) && sizes.contains(QSize(16, 16)));
      QVERIFY(KeyToFocus(host.Widget(), Qt::Key_Escape));
    });
    QCOMPARE(result, IDCANCEL);
  }

  void calculate_data() {
    QTest::addColumn<QStringList>("inputs");  // L, n, D, Q
    QTest::addColumn<QString>("how");
    QTest::addColumn<QStringList>("shown");  // L, n, D, Q, result; empty: not checked
    QTest::newRow("worked example") << QStringList{"1000", "0.013", "0.5", "200"} << "keys"
                                    << QStringList{"1000", "0.013", "0.5", "200", "2.9073952879879"};
    QTest::newRow("input method") << QStringList{"1000", "0.013", "0.5", "200"} << "ime"
                                  << QStringList{"1000", "0.013", "0.5", "200", "2.9073952879879"};
    QTest::newRow("rewritten") << QStringList{"2.50", "0.013", "0.123456789", "200"} << "keys"
                               << QStringList{"2.5", "0.013", "0.123457", "200", ""};
  }

  void calculate() {
    QFETCH(QStringList, inputs);
    QFETCH(QString, how);
    QFETCH(QStringList, shown);
    CKorvaleDlg dlg;
    const int ids[] = {IDC_PIPE_LENGTH, IDC_MANNING_N, IDC_PIPE_DIAMETER, IDC_FLOW_RATE, IDC_PRESSURE_DROP};
    const int result = RunMain(dlg, [&](QtDialogHost& host) {
      for (int i = 0; i < 4; ++i) Type(Edit(dlg, ids[i]), inputs[i], how);
      QTest::mouseClick(Control(dlg, IDC_CALCULATE), Qt::LeftButton);
      QVERIFY(QApplication::activeModalWidget() == HostOf(dlg)->Widget());
      for (int i = 0; i < 5; ++i)
        if (!shown[i].isEmpty()) QCOMPARE(Edit(dlg, ids[i])->text(), shown[i]);
      QVERIFY(Edit(dlg, IDC_PRESSURE_DROP)->text() != "0");
      QVERIFY(KeyToFocus(host.Widget(), Qt::Key_Escape));
    });
    QCOMPARE(result, IDCANCEL);
  }

  void enterInAFieldEndsWithOk_data() {
    QTest::addColumn<int>("field");
    QTest::newRow("L") << IDC_PIPE_LENGTH;
    QTest::newRow("result, read-only") << IDC_PRESSURE_DROP;
  }

  void enterInAFieldEndsWithOk() {
    QFETCH(int, field);
    CKorvaleDlg dlg;
    const int result = RunMain(dlg, [&](QtDialogHost&) {
      Control(dlg, field)->setFocus();
      QTest::keyClick(Control(dlg, field), Qt::Key_Return);
    });
    QCOMPARE(result, IDOK);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
  }

  void enterOnCalculateCalculates() {
    CKorvaleDlg dlg;
    const int result = RunMain(dlg, [&](QtDialogHost& host) {
      Type(Edit(dlg, IDC_PIPE_LENGTH), "1000", "keys");
      Type(Edit(dlg, IDC_MANNING_N), "0.013", "keys");
      Type(Edit(dlg, IDC_PIPE_DIAMETER), "0.5", "keys");
      Type(Edit(dlg, IDC_FLOW_RATE), "200", "keys");
      QVERIFY(KeyToFocus(host.Widget(), Qt::Key_Tab));
      QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), Control(dlg, IDC_CALCULATE), kWait);
      QTest::keyClick(Control(dlg, IDC_CALCULATE), Qt::Key_Return);
      QCOMPARE(Edit(dlg, IDC_PRESSURE_DROP)->text(), QString("2.9073952879879"));
      QVERIFY(host.Widget()->isVisible());
      QTest::keyClick(Control(dlg, IDC_CALCULATE), Qt::Key_Escape);
    });
    QCOMPARE(result, IDCANCEL);
  }

  void cancel_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Esc") << "esc";
    QTest::newRow("close box") << "close";
    QTest::newRow("Alt+F4") << "alt+f4";
    QTest::newRow("system menu Close") << "menu";
  }

  void cancel() {
    QFETCH(QString, how);
    CKorvaleDlg dlg;
    bool boxShown = false;
    std::optional<ModalWatch> box;
    const int result = RunMain(dlg, [&](QtDialogHost& host) {
      // Armed once the calculator window is up, so only a box can be the new modal window.
      box.emplace([&](QWidget* w) {
        boxShown = qobject_cast<QMessageBox*>(w) != nullptr;
        if (auto* dialog = qobject_cast<QDialog*>(w))
          dialog->done(0);
        else
          w->close();
      });
      Type(Edit(dlg, IDC_PIPE_LENGTH), "abc", "keys");  // a bad field does not hold Cancel up
      if (how == "esc") {
        QVERIFY(KeyToFocus(host.Widget(), Qt::Key_Escape));
      } else if (how == "close") {
        host.Widget()->close();
      } else if (how == "alt+f4") {
        QVERIFY(KeyToFocus(host.Widget(), Qt::Key_F4, Qt::AltModifier));
      } else {
        PopupWatch menuWatch([](QWidget* popup) {
          auto* menu = qobject_cast<QMenu*>(popup);
          QVERIFY(menu != nullptr);
          QAction* close = ActionFor(menu, SC_CLOSE);
          QVERIFY(close != nullptr);
          QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(close).center());
        });
        QVERIFY(KeyToFocus(host.Widget(), Qt::Key_Space, Qt::AltModifier));
        QVERIFY(menuWatch.Fired());
      }
    });
    box.reset();
    QCOMPARE(result, IDCANCEL);
    QVERIFY(!boxShown);
  }

  void refusal_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("read");  // what the framework reads; empty: not checked
    QTest::newRow("L emptied") << IDC_PIPE_LENGTH << "keys" << "" << QByteArray();
    QTest::newRow("n letters") << IDC_MANNING_N << "keys" << "abc" << QByteArray("abc");
    QTest::newRow("D Chinese by input method") << IDC_PIPE_DIAMETER << "ime" << "二点五"
                                               << QByteArray::fromStdString(Utf8ToCp936("二点五"));
    QTest::newRow("Q emoji pasted") << IDC_FLOW_RATE << "paste" << QString::fromUtf8("\xF0\x9F\x98\x80") << QByteArray("?");
    QTest::newRow("L 1 MB pasted") << IDC_PIPE_LENGTH << "paste" << QString(1 << 20, QChar('x')) << QByteArray();
  }

  void refusal() {
    QFETCH(int, field);
    QFETCH(QString, how);
    QFETCH(QString, text);
    QFETCH(QByteArray, read);
    CKorvaleDlg dlg;
    const int result = RunMain(dlg, [&](QtDialogHost& host) {
      QLineEdit* edit = Edit(dlg, field);
      Type(edit, text, how);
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
      QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), edit, kWait);
      QCOMPARE(edit->text(), typed);
      QCOMPARE(edit->selectedText(), typed);
      QTest::keyClick(edit, Qt::Key_Escape);
    });
    QCOMPARE(result, IDCANCEL);
  }

  void refusalOnCalculateRestoresTheField() {
    CKorvaleDlg dlg;
    const int result = RunMain(dlg, [&](QtDialogHost& host) {
      Type(Edit(dlg, IDC_PIPE_LENGTH), "abc", "keys");
      ModalWatch watch([](QWidget* box) { QTest::keyClick(box, Qt::Key_Return); });
      QTest::mouseClick(Control(dlg, IDC_CALCULATE), Qt::LeftButton);
      QVERIFY(watch.Fired());
      QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), Control(dlg, IDC_PIPE_LENGTH), kWait);
      QCOMPARE(Edit(dlg, IDC_PIPE_LENGTH)->text(), QString("0"));
      QVERIFY(KeyToFocus(host.Widget(), Qt::Key_Escape));
    });
    QCOMPARE(result, IDCANCEL);
  }

  void systemMenuAndAboutBox() {
    CKorvaleDlg dlg;
    const int result = RunMain(dlg, [&](QtDialogHost& host) {
      // The platform's three items, then ours.
      const std::vector<CMenu::Item>& items = host.GetSystemMenu()->Items();
      QCOMPARE(items.size(), std::size_t{5});
      QCOMPARE(items[3].flags & MF_SEPARATOR, MF_SEPARATOR);
      QCOMPARE(items[4].id, IDM_ABOUTBOX);
      QCOMPARE(items[4].text, Utf8ToCp936("关于 Korvale(&A)..."));

      QWidget* mainWidget = host.Widget();
      // Armed before the menu opens: the About box comes once the menu has closed.
      bool aboutSeen = false;
      ModalWatch aboutWatch([&](QWidget* about) {
        aboutSeen = true;
        QCOMPARE(about->windowTitle(), QString("关于 Korvale"));
        QVERIFY(QTest::qWaitForWindowActive(about, kWait));
        // The owner loses the focus only once the box's activation has gone through.
        QWidget* focus = FocusIn(about);
        auto* ok = qobject_cast<QPushButton*>(focus);
        QVERIFY2(ok != nullptr, focus == nullptr ? "no focus in the About box"
                                                 : focus->metaObject()->className());
        QCOMPARE(ok->text(), QString("确定"));
        bool nameLine = false;
        for (QLabel* label : about->findChildren<QLabel*>()) nameLine = nameLine || label->text() == "Korvale 1.0 版";
        QVERIFY(nameLine);
        // Centred over the calculator window.
        const QRect owner = mainWidget->frameGeometry();
        const QSize size = about->frameGeometry().size();
        QCOMPARE(about->frameGeometry().topLeft(),
                 QPoint(owner.left() + owner.width() / 2 - size.width() / 2,
                        owner.top() + owner.height() / 2 - size.height() / 2));
        // The calculator window takes no keys or clicks meanwhile.
        QVERIFY(!host.IsEnabled());
        QTest::mouseClick(mainWidget->windowHandle(), Qt::LeftButton, {},
                          Control(dlg, IDC_CALCULATE)->geometry().center());
        QTest::keyClick(mainWidget->windowHandle(), Qt::Key_Escape);
        QCOMPARE(Edit(dlg, IDC_PRESSURE_DROP)->text(), QString("0"));
        QVERIFY(mainWidget->isVisible());
        QVERIFY(about->isVisible());
        QVERIFY(KeyToFocus(about, Qt::Key_Return));
      });
      PopupWatch menuWatch([&](QWidget* popup) {
        auto* menu = qobject_cast<QMenu*>(popup);
        QVERIFY(menu != nullptr);
        QStringList texts;
        for (QAction* action : menu->actions()) texts << (action->isSeparator() ? QString("-") : action->text());
        QCOMPARE(texts, (QStringList{"移动(&M)", "-", "关闭(&C)\tAlt+F4", "-", "关于 Korvale(&A)..."}));
        QAction* about = ActionFor(menu, IDM_ABOUTBOX);
        QVERIFY(about != nullptr);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(about).center());
      });
      QVERIFY(KeyToFocus(mainWidget, Qt::Key_Space, Qt::AltModifier));
      QVERIFY(menuWatch.Fired());
      QVERIFY(aboutSeen);
      QVERIFY(host.IsEnabled());
      QVERIFY(QTest::qWaitForWindowActive(mainWidget, kWait));
      QVERIFY(KeyToFocus(mainWidget, Qt::Key_Escape));
    });
    QCOMPARE(result, IDCANCEL);
  }

  void systemCommand_data() {
    QTest::addColumn<uint>("command");
    QTest::addColumn<bool>("opensAbout");
    QTest::newRow("0x0010") << 0x0010u << true;
    QTest::newRow("0x001F") << 0x001Fu << true;
    QTest::newRow("0x10010") << 0x10010u << true;
    QTest::newRow("0x0020") << 0x0020u << false;
  }

  void systemCommand() {
    QFETCH(uint, command);
    QFETCH(bool, opensAbout);
    CKorvaleDlg dlg;
    const int result = RunMain(dlg, [&](QtDialogHost& host) {
      bool opened = false;
      {
        ModalWatch watch([&](QWidget* about) {
          opened = about->windowTitle() == "关于 Korvale";
          QTest::keyClick(about, Qt::Key_Escape);
        });
        // The About box runs its modal loop inside SendMessage; whatever the
        // command posted instead runs here, while the watch still looks.
        dlg.SendMessage(WM_SYSCOMMAND, command, 0);
        QCoreApplication::processEvents();
      }
      QCOMPARE(opened, opensAbout);
      QCOMPARE(QApplication::activeModalWidget(), host.Widget());
      QVERIFY(KeyToFocus(host.Widget(), Qt::Key_Escape));
    });
    QCOMPARE(result, IDCANCEL);
  }

  void help_data() {
    QTest::addColumn<QString>("where");
    QTest::addColumn<uint>("context");
    QTest::newRow("calculator window") << "main" << 0x20000u + IDD_MAIN_DIALOG;
    QTest::newRow("About box") << "about" << 0x20000u + IDD_ABOUTBOX;
    QTest::newRow("refusal box") << "refusal" << 0x30000u + IDP_NOT_A_NUMBER;
  }

  void help() {
    QFETCH(QString, where);
    QFETCH(uint, context);
    CKorvaleDlg dlg;
    const int result = RunMain(dlg, [&](QtDialogHost& host) {
      if (where == "main") {
        QVERIFY(KeyToFocus(host.Widget(), Qt::Key_F1));
      } else if (where == "about") {
        ModalWatch watch([](QWidget* about) {
          QVERIFY(QTest::qWaitForWindowActive(about, kWait));
          QVERIFY(KeyToFocus(about, Qt::Key_F1));
          QVERIFY(KeyToFocus(about, Qt::Key_Escape));
        });
        dlg.SendMessage(WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
        QVERIFY(watch.Fired());
      } else {
        Type(Edit(dlg, IDC_PIPE_LENGTH), "abc", "keys");
        ModalWatch watch([](QWidget* box) {
          QTest::keyClick(box, Qt::Key_F1);
          QTest::keyClick(box, Qt::Key_Return);
        });
        QVERIFY(KeyToFocus(host.Widget(), Qt::Key_Return));
        QVERIFY(watch.Fired());
      }
      QVERIFY(KeyToFocus(host.Widget(), Qt::Key_Escape));
    });
    QCOMPARE(result, IDCANCEL);
    QCOMPARE(m_help.size(), std::size_t{1});
    QCOMPARE(m_help[0].data, DWORD{context});
    QCOMPARE(m_help[0].command, HELP_CONTEXT);
    QCOMPARE(m_help[0].file, std::string("/nonexistent/Pipe.HLP"));
  }

  void helpFailureIsShownOnce() {
    m_helpStarts = false;
    CKorvaleDlg dlg;
    QString shown;
    const int result = RunMain(dlg, [&](QtDialogHost& host) {
      ModalWatch watch([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        QVERIFY(box != nullptr);
        shown = box->text();
        QTest::keyClick(box, Qt::Key_F1);  // help on the failure to start help does nothing
        QTest::keyClick(box, Qt::Key_Return);
      });
      QVERIFY(KeyToFocus(host.Widget(), Qt::Key_F1));
      QVERIFY(KeyToFocus(host.Widget(), Qt::Key_Escape));
    });
    QCOMPARE(result, IDCANCEL);
    QCOMPARE(shown, QString("启动帮助失败。"));
    QCOMPARE(m_help.size(), std::size_t{1});
  }

  void desktopHelpEngineNeedsAnExistingFile() {
    QVERIFY(!QtWindowSystem::DesktopHelpEngine("/nonexistent/Pipe.HLP", HELP_CONTEXT, 0x20066));
    QVERIFY(!QtWindowSystem::DesktopHelpEngine("", HELP_CONTEXT, 0x20066));
  }

  void icon() {
    const HICON icon = FindIconResource(IDR_MAINFRAME);
    QVERIFY(icon != nullptr);
    const QList<QSize> sizes = IconToQIcon(icon).availableSizes();
    QVERIFY(sizes.contains(QSize(32, 32)) && sizes.contains(QSize(16, 16)));
    const QImage large = IconImage(icon, 32);
    QCOMPARE(large.size(), QSize(32, 32));
    QCOMPARE(qAlpha(large.pixel(0, 0)), 0);             // outside the pipe: transparent
    QCOMPARE(large.pixel(12, 16), qRgb(0, 0, 0xFF));    // the flow arrow
    QCOMPARE(large.pixel(3, 16), qRgb(0xC0, 0xC0, 0xC0));  // the flange's lit edge
    QCOMPARE(IconImage(icon, 16).size(), QSize(16, 16));
    QVERIFY(IconImage(nullptr, 32).isNull());
  }

  void names_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");  // "-": no title string
    QTest::addColumn<QStringList>("names");  // exe, app, help file, profile
    QTest::newRow("installed") << "/usr/bin/korvale" << "-"
                               << QStringList{"korvale", "korvale", "/usr/bin/korvale.HLP", "korvale.INI"};
    QTest::newRow("extension") << "/opt/tools/Pipe.exe" << "-"
                               << QStringList{"Pipe", "Pipe", "/opt/tools/Pipe.HLP", "Pipe.INI"};
    QTest::newRow("dot in a directory") << "/opt/pipe.tools/bin/korvale" << "-"
                                        << QStringList{"korvale", "korvale", "/opt/pipe.tools/bin/korvale.HLP", "korvale.INI"};
    QTest::newRow("two dots") << "/a/b.c.d" << "-" << QStringList{"b.c", "b.c", "/a/b.c.HLP", "b.c.INI"};
    QTest::newRow("leading dot") << "/a/.korvale" << "-"
                                 << QStringList{".korvale", ".korvale", "/a/.korvale.HLP", ".korvale.INI"};
    QTest::newRow("title string") << "/usr/bin/korvale" << "管段"
                                  << QStringList{"korvale", "管段", "/usr/bin/korvale.HLP", "korvale.INI"};
  }

  void names() {
    QFETCH(QString, path);
    QFETCH(QString, title);
    QFETCH(QStringList, names);
    const std::string titleUtf8 = title.toStdString();
    const ProgramNames got = DeriveProgramNames(path.toStdString(), title == "-" ? std::nullopt
                                                                                  : std::optional<std::string_view>(titleUtf8));
    QCOMPARE(QString::fromStdString(got.exeName), names[0]);
    QCOMPARE(QString::fromStdString(got.appName), names[1]);
    QCOMPARE(QString::fromStdString(got.helpFilePath), names[2]);
    QCOMPARE(QString::fromStdString(got.profileName), names[3]);
  }
};

int main(int argc, char** argv) {
  TestApp app;
  app.SetNames("Pipe", "Pipe", "/nonexistent/Pipe.HLP", "Pipe.INI");
  QApplication application(argc, argv);
  AfxSetResourceSet(&ProgramResources());
  QtWindowingLayer windowing;
  WindowTest test(app, windowing.Desktop());
  return QTest::qExec(&test, argc, argv);
}

#include "WindowTest.moc"
