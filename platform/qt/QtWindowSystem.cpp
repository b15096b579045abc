#include "platform/qt/QtWindowSystem.h"

#include "platform/CWinApp.h"
#include "platform/CWnd.h"
#include "platform/CommandIds.h"
#include "platform/Cp936.h"
#include "platform/Diagnostics.h"
#include "platform/Messages.h"
#include "platform/qt/FixedFrame.h"
#include "platform/qt/QtDialogHost.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

#include <exception>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

namespace {

// Message box results.
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;
constexpr UINT MB_DEFMASK = 0x0F00;
constexpr UINT HELP_QUIT = 0x0002;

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
        } catch (const std::exception& e) {
          AfxDiagnostic("Error: the help command ended in an exception: %s", e.what());
        } catch (...) {
          AfxDiagnostic("Error: the help command ended in an exception.");
        }
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }
};

QString FromCp936(std::string_view text) { return QString::fromStdString(Cp936ToUtf8(text)); }

}  // namespace

QtWindowSystem::QtWindowSystem() : m_helpEngine(&QtWindowSystem::DesktopHelpEngine) {}

void QtWindowSystem::SetHelpEngine(HelpEngine engine) {
  m_helpEngine = engine ? std::move(engine) : HelpEngine(&QtWindowSystem::DesktopHelpEngine);
}

bool QtWindowSystem::DesktopHelpEngine(std::string_view helpFile, UINT command, DWORD) {
  if (command == HELP_QUIT) return true;  // nothing of ours to close
  // The path is the file system's bytes, which need not be UTF-8 (a program
  // file named in Latin-1): it is checked as bytes and goes into the URL
  // percent-encoded byte for byte, never through a QString.
  if (helpFile.empty()) return false;
  std::error_code error;
  const std::filesystem::path path = std::filesystem::absolute(std::filesystem::path(helpFile), error);
  if (error || !std::filesystem::is_regular_file(path, error)) return false;
  const std::string& bytes = path.native();
  const QByteArray encoded = QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())).toPercentEncoding("/");
  const QUrl url = QUrl::fromEncoded("file://" + encoded, QUrl::StrictMode);
  return url.isValid() && QDesktopServices::openUrl(url);
}

int QtWindowSystem::MessageBox(HWND owner, std::string_view text, std::string_view caption, UINT style) {
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  switch (style & MB_ICONMASK) {
    case MB_ICONHAND: icon = QMessageBox::Critical; break;
    case MB_ICONQUESTION: icon = QMessageBox::Question; break;
    case MB_ICONEXCLAMATION: icon = QMessageBox::Warning; break;
    case MB_ICONASTERISK: icon = QMessageBox::Information; break;
    default: break;
  }

  struct Choice {
    QMessageBox::StandardButton button;
    int result;
  };
  std::vector<Choice> choices;
  switch (style & MB_TYPEMASK) {
    case MB_OKCANCEL: choices = {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}}; break;
    case MB_ABORTRETRYIGNORE:
      choices = {{QMessageBox::Abort, IDABORT}, {QMessageBox::Retry, IDRETRY}, {QMessageBox::Ignore, IDIGNORE}};
      break;
    case MB_YESNOCANCEL:
      choices = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
      break;
    case MB_YESNO: choices = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}}; break;
    case MB_RETRYCANCEL: choices = {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}}; break;
    default: choices = {{QMessageBox::Ok, IDOK}}; break;
  }

  QWidget* parent = QtDialogHost::ToWidget(owner);
  QMessageBox box(icon, FromCp936(caption), FromCp936(text), QMessageBox::NoButton, parent, FixedFrameFlags(0));
  KeepFixedFrame(&box, 0);
  box.setTextFormat(Qt::PlainText);
  // The box shows the one picture its style names; the buttons carry none,
  // whatever the desktop's theme would put on them.
  for (const Choice& choice : choices) box.addButton(choice.button)->setIcon(QIcon());
  const std::size_t defaultIndex = (style & MB_DEFMASK) >> 8;
  box.setDefaultButton(choices[defaultIndex < choices.size() ? defaultIndex : 0].button);
  if (parent != nullptr) box.setWindowModality(Qt::WindowModal);
  HelpKeyFilter helpKey;
  box.installEventFilter(&helpKey);
  for (QAbstractButton* button : box.buttons()) button->installEventFilter(&helpKey);

  box.exec();
  // Back to the owner, as a desktop does when a box closes.
  if (parent != nullptr && parent->isVisible()) parent->activateWindow();
  const QMessageBox::StandardButton pressed = box.standardButton(box.clickedButton());
  for (const Choice& choice : choices)
    if (choice.button == pressed) return choice.result;
  // Closed without a button (Esc, the close box): Cancel when there is one, else the only choice.
  for (const Choice& choice : choices)
    if (choice.result == IDCANCEL) return IDCANCEL;
  return choices.size() == 1 ? choices.front().result : IDCANCEL;
}

bool QtWindowSystem::WinHelp(HWND, std::string_view helpFile, UINT command, DWORD data) {
  return m_helpEngine(helpFile, command, data);
}

int QtWindowSystem::GetSystemMetrics(int index) {
  switch (index) {
    case SM_CXICON:
    case SM_CYICON:
      return 32;
    default:
      return 0;
  }
}
