#include "platform/CWinApp.h"

#include "platform/CString.h"
#include "platform/CWnd.h"
#include "platform/CommandIds.h"
#include "platform/Diagnostics.h"
#include "platform/MessageBoxWnd.h"
#include "platform/ModalOwner.h"
#include "platform/ProfileStore.h"
#include "platform/Resources.h"
#include "platform/UnexpectedFailure.h"
#include "platform/WindowSystem.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

namespace {
CWinApp* g_app = nullptr;
}

CWinApp* AfxGetApp() { return g_app; }

CWinApp::CWinApp(const char* lpszAppName) {
  if (g_app != nullptr) {
    // Everything reaches the application through one pointer; a second object is a bug.
    std::fputs("Error: a program has exactly one application object; a second one was constructed.\n", stderr);
    std::abort();
  }
  g_app = this;
  if (lpszAppName != nullptr) {
    m_appName = lpszAppName;
    m_pszAppName = m_appName.c_str();
  }
}

CWinApp::~CWinApp() {
  if (g_app == this) g_app = nullptr;
}

MESSAGE_MAP(CWinApp, CCmdTarget)

BOOL CWinApp::InitInstance() { return FALSE; }

int CWinApp::ExitInstance() { return 0; }

void CWinApp::SetNames(std::string exeName, std::string appName, std::string helpFilePath, std::string profileName) {
  m_exeName = std::move(exeName);
  m_appName = std::move(appName);
  m_helpFilePath = std::move(helpFilePath);
  m_profileName = std::move(profileName);
  m_pszExeName = m_exeName.c_str();
  m_pszAppName = m_appName.c_str();
  m_pszHelpFilePath = m_helpFilePath.c_str();
  m_pszProfileName = m_profileName.c_str();
}

void CWinApp::SetRegistryKey(std::string_view key) {
  m_registryKey = std::string(key);
  m_pszRegistryKey = m_registryKey.c_str();
  // The registry's profile is named after the application, not its file.
  m_profileName = m_appName;
  m_pszProfileName = m_profileName.c_str();
}

namespace {

ProfileStore* Profile() {
  WindowSystem* system = AfxGetWindowSystem();
  return system != nullptr ? system->Profile() : nullptr;
}

ProfileOwner OwnerOf(const CWinApp& app) {
  const auto text = [](const char* s) { return s != nullptr ? std::string_view(s) : std::string_view(); };
  return {text(app.m_pszRegistryKey), text(app.m_pszProfileName), text(app.m_pszExeName)};
}

}  // namespace

std::string CWinApp::GetProfileString(std::string_view section, std::string_view entry, std::string_view defaultValue) {
  ProfileStore* store = Profile();
  std::optional<std::string> value =
      store != nullptr ? store->ReadString(OwnerOf(*this), section, entry) : std::nullopt;
  return value ? std::move(*value) : std::string(defaultValue);
}

BOOL CWinApp::WriteProfileString(std::string_view section, std::string_view entry, const char* value) {
  ProfileStore* store = Profile();
  if (store == nullptr) {
    AfxDiagnostic("Warning: no profile to write to.");
    return FALSE;
  }
  const std::optional<std::string_view> text = value != nullptr ? std::optional<std::string_view>(value) : std::nullopt;
  return store->WriteString(OwnerOf(*this), section, entry, text) ? TRUE : FALSE;
}

UINT CWinApp::GetProfileInt(std::string_view section, std::string_view entry, int defaultValue) {
  ProfileStore* store = Profile();
  const std::optional<int> value = store != nullptr ? store->ReadInt(OwnerOf(*this), section, entry) : std::nullopt;
  return static_cast<UINT>(value.value_or(defaultValue));
}

BOOL CWinApp::WriteProfileInt(std::string_view section, std::string_view entry, int value) {
  ProfileStore* store = Profile();
  if (store == nullptr) {
    AfxDiagnostic("Warning: no profile to write to.");
    return FALSE;
  }
  return store->WriteInt(OwnerOf(*this), section, entry, value) ? TRUE : FALSE;
}

HICON CWinApp::LoadIcon(UINT nIDResource) const {
  WindowSystem* system = AfxGetWindowSystem();
  return system != nullptr ? system->LoadIcon(nIDResource) : nullptr;
}

int CWinApp::DoMessageBox(std::string_view prompt, UINT nType, UINT nIDPrompt) {
  // The box belongs to the main window's active pop-up; the top of the main
  // window's chain takes no input while it shows.
  const ModalOwner found = FindModalOwner();
  CWnd* owner = found.owner;
  const ScopedDisable disabled(found.top != owner ? found.top : nullptr);

  // F1 while the box shows asks for help on the box's text.
  DWORD* context = &m_dwPromptContext;
  if (owner != nullptr && disabled.Disabled() != nullptr) {
    if (const LRESULT address = disabled.Disabled()->SendMessage(WM_HELPPROMPTADDR); address != 0)
      context = reinterpret_cast<DWORD*>(address);
  }

  // Put back before the top window is enabled again.
  struct RestoreContext {
    DWORD* context;
    DWORD saved;
    ~RestoreContext() { *context = saved; }
  } restore{context, *context};
  if (nIDPrompt != 0) *context = HID_BASE_PROMPT + nIDPrompt;

  if ((nType & MB_ICONMASK) == 0) {
    switch (nType & MB_TYPEMASK) {
      case MB_OK:
      case MB_OKCANCEL:
      case MB_YESNOCANCEL:
      case MB_YESNO: nType |= MB_ICONEXCLAMATION; break;
      case MB_ABORTRETRYIGNORE:
      case MB_RETRYCANCEL: AfxDiagnostic("Warning: no icon specified for message box."); break;
      default: break;
    }
  }

  WindowSystem* system = AfxGetWindowSystem();
  if (system == nullptr) {
    AfxDiagnostic("Error: no window system to show a message box.");
    return 0;
  }
  const std::string_view caption = m_pszAppName != nullptr ? m_pszAppName : "";
  const std::unique_ptr<MessageBoxWindow> box =
      system->CreateMessageBox(owner != nullptr ? owner->GetSafeHwnd() : nullptr, prompt, caption, nType);
  if (box == nullptr) {
    AfxDiagnostic("Error: the window system could not make a message box.");
    return 0;
  }
  // While it shows, the box is its owner's most recently active pop-up: a box
  // opened from inside it (F1 in it, when help cannot start) belongs to it.
  CMessageBoxWnd boxWindow(*box);
  const ScopedActivePopup activePopup(owner, &boxWindow);
  return box->Run();
}

int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp) {
  CString text;
  if (!text.LoadString(nIDPrompt)) AfxDiagnostic("Warning: no message text for string ID 0x%04X.", nIDPrompt);
  if (nIDHelp == static_cast<UINT>(-1)) nIDHelp = nIDPrompt;
  CWinApp* app = AfxGetApp();
  if (app == nullptr) {
    AfxDiagnostic("Error: a message box needs the application object.");
    return 0;
  }
  return app->DoMessageBox(text, nType, nIDHelp);
}

void CWinApp::WinHelp(DWORD dwData, UINT nCmd) {
  m_bHelpMode = FALSE;
  CWnd* main = m_pMainWnd;
  // Whatever the main window is tracking (a drag, a menu) ends before help appears.
  if (main != nullptr) main->SendMessage(WM_CANCELMODE);

  WindowSystem* system = AfxGetWindowSystem();
  bool started =
      system != nullptr && system->WinHelp(main != nullptr ? main->GetSafeHwnd() : nullptr,
                                           m_pszHelpFilePath != nullptr ? m_pszHelpFilePath : "", nCmd, dwData);
  // No help file, but the user guide is installed: the guide, whatever topic was asked.
  if (!started && nCmd != HELP_QUIT && system != nullptr && m_pszGuideFilePath != nullptr && *m_pszGuideFilePath != 0)
    started = system->OpenDocument(m_pszGuideFilePath);
  if (!started) AfxMessageBox(IDP_HELP_FAILED, MB_OK, IDP_HELP_FAILED);
}

void CWinApp::OnHelp() {
  if (m_dwPromptContext != 0) {
    // A framework message box shows: help on its text, except on the box that
    // says help cannot start.
    if (m_dwPromptContext != HID_BASE_PROMPT + IDP_HELP_FAILED) WinHelp(m_dwPromptContext, HELP_CONTEXT);
    return;
  }

  CWnd* main = m_pMainWnd;
  if (main == nullptr) return;
  // The dialog the user is in answers first, then those it belongs to.
  bool askedMain = false;
  for (CWnd* window = main->GetLastActivePopup(); window != nullptr; window = window->GetParent()) {
    askedMain = askedMain || window == main;
    if (window->SendMessage(WM_COMMANDHELP) != 0) return;
  }
  if (!askedMain && main->SendMessage(WM_COMMANDHELP) != 0) return;
  main->SendMessage(WM_COMMAND, ID_DEFAULT_HELP);
}

void AfxHelpInMessageBox() noexcept {
  AfxDeliverMessage(WM_COMMAND, [] {
    if (CWinApp* app = AfxGetApp(); app != nullptr && app->m_pMainWnd != nullptr)
      app->m_pMainWnd->SendMessage(WM_COMMAND, ID_HELP, 0);
  });
}
