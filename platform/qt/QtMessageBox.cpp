#include "platform/qt/QtMessageBox.h"

#include "platform/CWinApp.h"
#include "platform/CommandIds.h"
#include "platform/Cp936.h"
#include "platform/MessageBoxButtons.h"
#include "platform/Messages.h"
#include "platform/qt/FixedFrame.h"
#include "platform/qt/QtHandles.h"

#include <QKeyEvent>
#include <QPushButton>

namespace {

// F1 in a message box asks the main window for help, so the prompt context
// of the box that is showing is what the help command finds.
class HelpKeyFilter final : public QObject {
protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_F1 && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        AfxHelpInMessageBox();
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }
};

QString FromCp936(std::string_view text) { return QString::fromStdString(Cp936ToUtf8(text)); }

// The toolkit's button that gives `result`.
QMessageBox::StandardButton ButtonOf(int result) {
  switch (result) {
    case IDCANCEL: return QMessageBox::Cancel;
    case IDABORT: return QMessageBox::Abort;
    case IDRETRY: return QMessageBox::Retry;
    case IDIGNORE: return QMessageBox::Ignore;
    case IDYES: return QMessageBox::Yes;
    case IDNO: return QMessageBox::No;
    default: return QMessageBox::Ok;
  }
}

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
    : m_owner(WidgetOfHandle(owner)), m_style(style), m_helpKey(std::make_unique<HelpKeyFilter>()) {
  m_box = std::make_unique<QMessageBox>(IconOf(style), FromCp936(caption), FromCp936(text), QMessageBox::NoButton,
                                        m_owner, FixedFrameFlags(0));
  KeepFixedFrame(m_box.get(), 0);
  m_box->setTextFormat(Qt::PlainText);
  // The box shows the one picture its style names; the buttons carry none,
  // whatever the desktop's theme would put on them.
  for (const int result : MessageBoxResults(style)) m_box->addButton(ButtonOf(result))->setIcon(QIcon());
  m_box->setDefaultButton(ButtonOf(MessageBoxDefaultResult(style)));
  if (m_owner != nullptr) m_box->setWindowModality(Qt::WindowModal);
  m_box->installEventFilter(m_helpKey.get());
  for (QAbstractButton* button : m_box->buttons()) button->installEventFilter(m_helpKey.get());
}

QtMessageBox::~QtMessageBox() = default;

HWND QtMessageBox::Handle() { return HandleOfWidget(m_box.get()); }

bool QtMessageBox::IsEnabled() { return m_box->isEnabled(); }

// A box over which a dialog runs takes no input meanwhile.
void QtMessageBox::Enable(bool enable) { m_box->setEnabled(enable); }

int QtMessageBox::Run() {
  m_box->exec();
  // Back to the owner, as a desktop does when a box closes.
  if (m_owner != nullptr && m_owner->isVisible()) m_owner->activateWindow();
  const QMessageBox::StandardButton pressed = m_box->standardButton(m_box->clickedButton());
  for (const int result : MessageBoxResults(m_style))
    if (ButtonOf(result) == pressed) return result;
  return MessageBoxClosedResult(m_style);
}
