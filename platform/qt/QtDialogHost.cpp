#include "platform/qt/QtDialogHost.h"

#include "platform/CRect.h"
#include "platform/CWnd.h"
#include "platform/CommandIds.h"
#include "platform/CommonControls.h"
#include "platform/ControlLabels.h"
#include "platform/Cp936.h"
#include "platform/Diagnostics.h"
#include "platform/DialogKeys.h"
#include "platform/DialogPlacement.h"
#include "platform/Messages.h"
#include "platform/Styles.h"
#include "platform/SystemMenu.h"
#include "platform/UnexpectedFailure.h"
#include "platform/WindowSystem.h"
#include "platform/qt/DialogPlacement.h"
#include "platform/qt/FixedFrame.h"
#include "platform/qt/ListViewControl.h"
#include "platform/qt/QtIcon.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QTreeWidget>
#include <QWindow>

namespace {

bool IsInputEvent(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: return true;
    default: return false;
  }
}

}  // namespace

// The QDialog of a host; it only forwards what the host turns into messages.
class QtDialogWindow final : public QDialog {
public:
  QtDialogWindow(QtDialogHost* host, QWidget* owner, DWORD style)
      : QDialog(owner, FixedFrameFlags(style)), m_host(host) {
    KeepFixedFrame(this, style);
  }

  void DefaultPaint(QPaintEvent* event) { QDialog::paintEvent(event); }
  // The platform window without winId(), which would mark this window native
  // and so turn every control of its owner into a window of its own.
  void CreatePlatformWindow() { create(); }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (auto* target = qobject_cast<QWidget*>(watched); target != nullptr && m_host->FilterEvent(target, event))
      return true;
    return QDialog::eventFilter(watched, event);
  }
  bool event(QEvent* event) override {
    if (m_host->FilterEvent(this, event)) return true;
    return QDialog::event(event);
  }
  void keyPressEvent(QKeyEvent* event) override {
    // The dialog keys are the host's; QDialog's own Enter and Esc handling must not run.
    if (!m_host->HandleDialogKey(event)) QWidget::keyPressEvent(event);
  }
  void closeEvent(QCloseEvent* event) override {
    event->ignore();
    m_host->CloseRequested();
  }
  void paintEvent(QPaintEvent* event) override { m_host->Paint(event); }
  void resizeEvent(QResizeEvent* event) override {
    QDialog::resizeEvent(event);
    m_host->Resized();
  }
  void showEvent(QShowEvent* event) override {
    QDialog::showEvent(event);
    m_host->Shown();
  }
  void contextMenuEvent(QContextMenuEvent* event) override {
    const QPoint at = event->reason() == QContextMenuEvent::Mouse ? event->globalPos() : mapToGlobal(QPoint(0, 0));
    m_host->ShowSystemMenu(at);
  }

private:
  QtDialogHost* m_host;
};

QtDialogHost::QtDialogHost(CWnd* dialog, const DialogTemplate& tmpl, QWidget* owner)
    : m_dialog(dialog), m_template(tmpl), m_owner(owner) {
  m_widget = std::make_unique<QtDialogWindow>(this, owner, tmpl.style);
  m_font = DialogFont(tmpl);
  m_units = MeasureBaseUnits(m_font);

  m_widget->setFont(m_font);
  m_widget->setWindowTitle(QString::fromUtf8(tmpl.caption.data(), static_cast<qsizetype>(tmpl.caption.size())));
  const CSize size = DialogSizePixels(m_units, tmpl.cx, tmpl.cy);
  if ((tmpl.style & WS_THICKFRAME) != 0) {
    // A resizable window: no smaller than its template, and told of every new size.
    m_widget->setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, false);
    m_widget->setMinimumSize(size.cx, size.cy);
    m_widget->resize(size.cx, size.cy);
    m_widget->setSizeGripEnabled(true);
  } else {
    m_widget->setFixedSize(size.cx, size.cy);
    m_widget->setSizeGripEnabled(false);
  }
  m_widget->setFocusPolicy(Qt::NoFocus);
  m_controls = CreateDialogControls(tmpl, m_units, m_widget.get(), [this](UINT message, WPARAM wParam, LPARAM lParam) {
    return SendFromControl(message, wParam, lParam);
  });
  AppendStandardSystemMenuItems(m_systemMenu);
}

QtDialogHost::~QtDialogHost() {
  m_painter.reset();
  m_widget.reset();
}

QDialog* QtDialogHost::Widget() const { return m_widget.get(); }

QWidget* QtDialogHost::ControlAt(std::size_t index) const {
  return index < m_controls.size() ? m_controls[index].widget : nullptr;
}

LRESULT QtDialogHost::Send(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  AfxDeliverMessage(message, [&] {
    if (m_dialog != nullptr && m_dialog->GetHost() == this) result = m_dialog->SendMessage(message, wParam, lParam);
  });
  return result;
}

LRESULT QtDialogHost::SendFromControl(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_DRAWITEM) return Send(message, wParam, lParam);
  // The control's painter is a paint context for as long as the dialog draws on it.
  auto* draw = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
  auto* painter = reinterpret_cast<QPainter*>(draw->hDC);
  m_controlPainter = painter;
  const LRESULT drawn = Send(message, wParam, lParam);
  m_controlPainter = nullptr;
  m_painting.reset();
  // A picture nobody draws shows the window's colour rather than what was there before.
  if (drawn == 0)
    painter->fillRect(QRect(0, 0, draw->rcItem.Width(), draw->rcItem.Height()), m_widget->palette().window());
  return drawn;
}

bool QtDialogHost::FilterEvent(QWidget* target, QEvent* event) {
  const QEvent::Type type = event->type();
  // A disabled dialog (the owner of a running modal box) takes no input.
  if (!m_enabled && IsInputEvent(type)) return true;
  if (type == QEvent::KeyPress && target != m_widget.get()) return HandleDialogKey(static_cast<QKeyEvent*>(event));
  if (type == QEvent::ContextMenu && target != m_widget.get()) {
    // Keyboard menus are the system menu's (opened on the key itself); a right
    // click in an edit keeps the edit's own menu, elsewhere it opens the system menu.
    auto* menuEvent = static_cast<QContextMenuEvent*>(event);
    if (menuEvent->reason() != QContextMenuEvent::Mouse) return true;
    if (qobject_cast<QLineEdit*>(target) == nullptr) {
      ShowSystemMenu(menuEvent->globalPos());
      return true;
    }
  }
  return false;
}

std::optional<DialogKey> QtDialogHost::DialogKeyOf(const QKeyEvent* event) {
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  const int key = event->key();
  const bool plain = modifiers == Qt::NoModifier;
  if ((key == Qt::Key_Return || key == Qt::Key_Enter) && plain) return DialogKey::kEnter;
  if (key == Qt::Key_Escape && plain) return DialogKey::kEscape;
  if (key == Qt::Key_F1 && plain) return DialogKey::kHelp;
  if (key == Qt::Key_F4 && modifiers == Qt::AltModifier) return DialogKey::kClose;
  if ((key == Qt::Key_Space && modifiers == Qt::AltModifier) ||
      (key == Qt::Key_F10 && modifiers == Qt::ShiftModifier) || (key == Qt::Key_Menu && plain))
    return DialogKey::kSystemMenu;
  return std::nullopt;
}

bool QtDialogHost::HandleDialogKey(QKeyEvent* event) {
  const std::optional<DialogKey> key = DialogKeyOf(event);
  if (!key) return false;
  // What a dialog key does is the framework's; the host only tells which one came.
  AfxDeliverMessage(WM_KEYDOWN, [&] {
    if (m_dialog != nullptr && m_dialog->GetHost() == this) PressDialogKey(*m_dialog, m_template, *key);
  });
  return true;
}

void QtDialogHost::ShowSystemMenu(const QPoint& globalPos) {
  if (!m_enabled) return;
  QMenu menu(m_widget.get());
  for (const CMenuItems::Item& item : m_systemMenu.Items()) {
    if ((item.flags & MF_SEPARATOR) != 0) {
      menu.addSeparator();
      continue;
    }
    // "\t" parts the item's text from its shortcut label, as QMenu shows it.
    QAction* action = menu.addAction(QString::fromStdString(Cp936ToUtf8(item.text)));
    action->setData(item.id);
  }
  QPointer<QWidget> alive(m_widget.get());
  QAction* chosen = menu.exec(globalPos);
  if (chosen != nullptr && alive) Send(WM_SYSCOMMAND, chosen->data().toUInt());
}

void QtDialogHost::Paint(QPaintEvent* event) {
  m_paintEvent = event;
  Send(WM_PAINT);
  m_paintEvent = nullptr;
  m_painting.reset();
  m_painter.reset();  // a CPaintDC that did not end its painting
}

void QtDialogHost::Resized() {
  if ((m_template.style & WS_THICKFRAME) == 0) return;
  Send(WM_SIZE, 0,
       static_cast<LPARAM>(
           MAKEWPARAM(static_cast<unsigned>(m_widget->width()), static_cast<unsigned>(m_widget->height()))));
}

CRect QtDialogHost::GetControlRect(HWND control) {
  QWidget* widget = ToWidget(control);
  if (widget == nullptr) return {};
  const QRect place = widget->geometry();
  return {place.left(), place.top(), place.left() + place.width(), place.top() + place.height()};
}

void QtDialogHost::MoveControl(HWND control, const CRect& place) {
  if (QWidget* widget = ToWidget(control)) widget->setGeometry(place.left, place.top, place.Width(), place.Height());
}

void QtDialogHost::Shown() {
  if (m_pendingFocus) {
    m_pendingFocus->setFocus(Qt::TabFocusReason);
    m_pendingFocus = nullptr;
  }
}

void QtDialogHost::CloseRequested() {
  // The title bar's close box and the window manager's close: a close command,
  // which the dialog turns into Cancel. A disabled owner does not close.
  if (m_enabled && m_running) Send(WM_SYSCOMMAND, SC_CLOSE);
}

void QtDialogHost::Place() {
  static_cast<QtDialogWindow*>(m_widget.get())->CreatePlatformWindow();
  // Else the toolkit's place stands, as the dialog manager's does on Windows.
  // A modal run's owner waits for it: DoModal has disabled it by now.
  if (PlacedByTheFramework(m_template, m_owner != nullptr, false))
    PlaceDialog(m_widget.get(), m_owner.data(), m_dialog);
}

void QtDialogHost::RunModal() {
  if (m_ended) return;
  Place();
  m_widget->setWindowModality(m_owner ? Qt::WindowModal : Qt::ApplicationModal);
  m_running = true;
  m_widget->exec();
  m_running = false;
  // The run is over: the window hidden, the activation back with the owner.
  m_widget->hide();
  if (m_owner && m_owner->isVisible()) m_owner->activateWindow();
}

HWND QtDialogHost::Handle() { return ToHwnd(m_widget.get()); }

HWND QtDialogHost::FindControl(int id) {
  for (const Control& control : m_controls)
    if (control.item->id == id) return ToHwnd(control.widget);
  return nullptr;
}

std::string QtDialogHost::GetText(HWND control) {
  QWidget* widget = ToWidget(control);
  QString text;
  if (widget == m_widget.get()) text = m_widget->windowTitle();
  else if (auto* edit = qobject_cast<QLineEdit*>(widget)) text = edit->text();
  else if (auto* label = qobject_cast<QLabel*>(widget)) text = label->text();
  else if (auto* button = qobject_cast<QPushButton*>(widget)) text = button->text();
  else if (auto* combo = qobject_cast<QComboBox*>(widget)) text = combo->currentText();
  // A character code page 936 cannot hold becomes "?", which no number contains.
  return Utf8ToCp936(text.toStdString());
}

void QtDialogHost::SetText(HWND control, std::string_view text) {
  QWidget* widget = ToWidget(control);
  const QString utf16 = QString::fromStdString(Cp936ToUtf8(text));
  if (widget == m_widget.get()) m_widget->setWindowTitle(utf16);
  else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    // An edit shows a text the program sets from its start, caret at 0 and
    // nothing selected; QLineEdit would scroll to its end.
    edit->setText(utf16);
    edit->setCursorPosition(0);
  } else if (auto* label = qobject_cast<QLabel*>(widget)) {
    label->setText(utf16);
    // The fields this label names are named anew, as a screen reader reads the label's text.
    for (const Control& named : m_controls) {
      if (!IsNamedByALabel(*named.item)) continue;
      const DialogItemTemplate* by = FieldLabel(m_template, *named.item);
      for (const Control& c : m_controls)
        if (c.item == by && c.widget == widget)
          named.widget->setAccessibleName(QString::fromStdString(StripMnemonics(Cp936ToUtf8(text))));
    }
  } else if (auto* button = qobject_cast<QPushButton*>(widget)) button->setText(utf16);
}

HWND QtDialogHost::GetFocus() {
  QWidget* focus = m_widget->focusWidget();
  return focus != nullptr && focus != m_widget.get() ? ToHwnd(focus) : nullptr;
}

void QtDialogHost::SetFocus(HWND control) {
  QWidget* widget = ToWidget(control);
  if (widget == nullptr) return;
  if (m_widget->isVisible()) {
    widget->setFocus(Qt::OtherFocusReason);
    m_pendingFocus = nullptr;
  } else {
    // Focus set before the window is shown takes effect when it is.
    m_pendingFocus = widget;
  }
}

void QtDialogHost::SelectAll(HWND control) {
  if (auto* edit = qobject_cast<QLineEdit*>(ToWidget(control))) edit->selectAll();
}

GridHost* QtDialogHost::Grid(HWND control) {
  for (const Control& c : m_controls)
    if (ToHwnd(c.widget) == control && c.grid) return &c.grid->Cells();
  return nullptr;
}

ListHost* QtDialogHost::List(HWND control) {
  for (const Control& c : m_controls)
    if (ToHwnd(c.widget) == control) return c.list.get();
  return nullptr;
}

ComboHost* QtDialogHost::Combo(HWND control) {
  for (const Control& c : m_controls)
    if (ToHwnd(c.widget) == control) return c.combo.get();
  return nullptr;
}

void QtDialogHost::Invalidate(HWND control) {
  if (QWidget* widget = ToWidget(control)) widget->update();
}

CRect QtDialogHost::MapDialogRect(const CRect& dialogUnits) { return DialogUnitsToPixels(m_units, dialogUnits); }

bool QtDialogHost::IsEnabled() { return m_enabled; }

void QtDialogHost::Enable(bool enable) {
  // Only input is held back: the controls keep their look, as a disabled owner's do.
  m_enabled = enable;
}

bool QtDialogHost::IsIconic() { return m_widget->isMinimized(); }

CRect QtDialogHost::GetClientRect() { return {0, 0, m_widget->width(), m_widget->height()}; }

void QtDialogHost::SetIcon(HICON icon, bool big) {
  (big ? m_bigIcon : m_smallIcon) = icon;
  QIcon windowIcon = IconToQIcon(m_bigIcon);
  if (m_smallIcon != m_bigIcon)
    for (const QSize& size : IconToQIcon(m_smallIcon).availableSizes())
      if (size.width() <= 16) windowIcon.addPixmap(IconToQIcon(m_smallIcon).pixmap(size));
  m_widget->setWindowIcon(windowIcon);
}

CMenu* QtDialogHost::GetSystemMenu() { return &m_systemMenu; }

HDC QtDialogHost::BeginPaint() {
  // A paint context exists only while Qt paints the window.
  if (m_paintEvent == nullptr || m_painter) return nullptr;
  m_painter = std::make_unique<QPainter>(m_widget.get());
  return reinterpret_cast<HDC>(m_painter.get());
}

void QtDialogHost::EndPaint(HDC dc) {
  if (dc != nullptr && reinterpret_cast<QPainter*>(dc) == m_painter.get()) m_painter.reset();
}

PaintContext* QtDialogHost::Painting(HDC dc) {
  auto* painter = reinterpret_cast<QPainter*>(dc);
  if (painter == nullptr || (painter != m_painter.get() && painter != m_controlPainter)) return nullptr;
  m_painting.emplace(*painter, m_widget->devicePixelRatioF());
  return &*m_painting;
}

// What the framework leaves to the window itself; WM_INITDIALOG, WM_CLOSE and
// SC_CLOSE never get here, the dialog base answers them.
LRESULT QtDialogHost::DefaultProcessing(UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_PAINT:
      if (m_paintEvent != nullptr) static_cast<QtDialogWindow*>(m_widget.get())->DefaultPaint(m_paintEvent);
      return 0;
    case WM_ICONERASEBKGND:
      if (auto* painter = reinterpret_cast<QPainter*>(wParam); painter != nullptr && painter == m_painter.get())
        painter->fillRect(m_widget->rect(), m_widget->palette().window());
      return 1;
    case WM_SYSCOMMAND:
      switch (wParam & 0xFFF0) {
        case SC_MOVE:
          // Not every desktop lets a program start a move; then nothing happens.
          if (QWindow* window = m_widget->windowHandle()) window->startSystemMove();
          break;
        case SC_KEYMENU: ShowSystemMenu(m_widget->mapToGlobal(QPoint(0, 0))); break;
        case SC_MINIMIZE: m_widget->showMinimized(); break;
        case SC_RESTORE: m_widget->showNormal(); break;
        default: break;
      }
      return 0;
    default: return 0;
  }
}

void QtDialogHost::EndDialog(int result) {
  m_ended = true;
  if (m_running) m_widget->done(result);
}
