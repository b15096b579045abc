#include "platform/qt/QtWindowSystem.h"

#include "platform/CommandIds.h"
#include "platform/qt/QtMessageBox.h"

#include <QByteArray>
#include <QDesktopServices>
#include <QUrl>

#include <filesystem>
#include <system_error>
#include <utility>

QtWindowSystem::QtWindowSystem() : m_helpEngine(&QtWindowSystem::DesktopHelpEngine) {}

void QtWindowSystem::SetHelpEngine(HelpEngine engine) {
  m_helpEngine = engine ? std::move(engine) : HelpEngine(&QtWindowSystem::DesktopHelpEngine);
}

bool QtWindowSystem::DesktopHelpEngine(std::string_view helpFile, UINT command, DWORD) {
  if (command == HELP_QUIT) return true;  // nothing of ours to close
  return OpenWithDesktop(helpFile);
}

bool QtWindowSystem::OpenWithDesktop(std::string_view file) {
  // The path is the file system's bytes, which need not be UTF-8 (a program
  // file named in Latin-1): it is checked as bytes and goes into the URL
  // percent-encoded byte for byte, never through a QString.
  if (file.empty()) return false;
  std::error_code error;
  const std::filesystem::path path = std::filesystem::absolute(std::filesystem::path(file), error);
  if (error || !std::filesystem::is_regular_file(path, error)) return false;
  const std::string& bytes = path.native();
  const QByteArray encoded = QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())).toPercentEncoding("/");
  const QUrl url = QUrl::fromEncoded("file://" + encoded, QUrl::StrictMode);
  return url.isValid() && QDesktopServices::openUrl(url);
}

std::unique_ptr<MessageBoxWindow> QtWindowSystem::CreateMessageBox(HWND owner, std::string_view text,
                                                                   std::string_view caption, UINT style) {
  return std::make_unique<QtMessageBox>(owner, text, caption, style);
}

bool QtWindowSystem::WinHelp(HWND, std::string_view helpFile, UINT command, DWORD data) {
  return m_helpEngine(helpFile, command, data);
}

bool QtWindowSystem::OpenDocument(std::string_view path) { return OpenWithDesktop(path); }

int QtWindowSystem::GetSystemMetrics(int index) {
  switch (index) {
    case SM_CXICON:
    case SM_CYICON: return 32;
    default: return 0;
  }
}
