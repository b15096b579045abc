#include "platform/qt/QtMessageBox.h"

#include "platform/CWinApp.h"
#include "platform/CWnd.h"
#include "platform/CommandIds.h"
#include "platform/Cp936.h"
#include "platform/Messages.h"
#include "platform/UnexpectedFailure.h"
#include "platform/qt/FixedFrame.h"
#include "platform/qt/QtDialogHost.h"

#include <QKeyEvent>
#include <QPushButton>

#include <exception>

namespace {

// Message box results.
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;
constexpr UINT MB_DEFMASK = 0x0F00;

// F1 in a message box asks the main window for help, so the prompt context
// of the box that is showing is what the help command finds.
class HelpKeyFilter final : public QObject {
protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_F1 && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        try {
          if (CWinApp* app = AfxGetApp(); app != nullptr && app->m_pMainWnd != nullptr)
            app->m_pMainWnd->SendMessage(WM_COMMAND, ID_HELP, 0);
        } catch (...) {
          AfxReportUnexpectedFailure("the help command", std::current_exception(), true);
        }
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }
};

QString FromCp936(std::string_view text) { return QString::fromStdString(Cp936ToUtf8(text)); }

QMessageBox::Icon IconOf(UINT style) {
  switch (style & MB_ICONMASK) {
    case MB_ICONHAND: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONASTERISK: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

}  // namespace

QtMessageBox::QtMessageBox(HWND owner, std::string_view text, std::string_view caption, UINT style)
    : m_owner(QtDialogHost::ToWidget(owner)), m_helpKey(std::make_unique<HelpKeyFilter>()) {
  switch (style & MB_TYPEMASK) {
    case MB_OKCANCEL: m_choices = {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}}; break;
    case MB_ABORTRETRYIGNORE:
      m_choices = {{QMessageBox::Abort, IDABORT}, {QMessageBox::Retry, IDRETRY}, {QMessageBox::Ignore, IDIGNORE}};
      break;
    case MB_YESNOCANCEL:
      m_choices = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
      break;
    case MB_YESNO: m_choices = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}}; break;
    case MB_RETRYCANCEL: m_choices = {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}}; break;
    default: m_choices = {{QMessageBox::Ok, IDOK}}; break;
  }

  m_box = std::make_unique<QMessageBox>(IconOf(style), FromCp936(caption), FromCp936(text), QMessageBox::NoButton,
                                        m_owner, FixedFrameFlags(0));
  KeepFixedFrame(m_box.get(), 0);
  m_box->setTextFormat(Qt::PlainText);
  // The box shows the one picture its style names; the buttons carry none,
  // whatever the desktop's theme would put on them.
  for (const Choice& choice : m_choices) m_box->addButton(choice.button)->setIcon(QIcon());
  const std::size_t defaultIndex = (style & MB_DEFMASK) >> 8;
  m_box->setDefaultButton(m_choices[defaultIndex < m_choices.size() ? defaultIndex : 0].button);
  if (m_owner != nullptr) m_box->setWindowModality(Qt::WindowModal);
  m_box->installEventFilter(m_helpKey.get());
  for (QAbstractButton* button : m_box->buttons()) button->installEventFilter(m_helpKey.get());
}

QtMessageBox::~QtMessageBox() = default;

HWND QtMessageBox::Handle() { return QtDialogHost::ToHwnd(m_box.get()); }

int QtMessageBox::Run() {
  m_box->exec();
  // Back to the owner, as a desktop does when a box closes.
  if (m_owner != nullptr && m_owner->isVisible()) m_owner->activateWindow();
  const QMessageBox::StandardButton pressed = m_box->standardButton(m_box->clickedButton());
  for (const Choice& choice : m_choices)
    if (choice.button == pressed) return choice.result;
  // Closed without a button (Esc, the close box): Cancel when there is one, else the only choice.
  for (const Choice& choice : m_choices)
    if (choice.result == IDCANCEL) return IDCANCEL;
  return m_choices.size() == 1 ? m_choices.front().result : IDCANCEL;
}
