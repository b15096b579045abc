#include "platform/CWinApp.h"

#include "platform/CString.h"
#include "platform/CWnd.h"
#include "platform/CommandIds.h"
#include "platform/Diagnostics.h"
#include "platform/MessageBoxWnd.h"
#include "platform/ModalOwner.h"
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

void CWinApp::SetNames(std::string exeName, std::string appName, std::string helpFilePath,
                       std::string profileName) {
  m_exeName = std::move(exeName);
  m_appName = std::move(appName);
  m_helpFilePath = std::move(helpFilePath);
  m_profileName = std::move(profileName);
  m_pszExeName = m_exeName.c_str();
  m_pszAppName = m_appName.c_str();
  m_pszHelpFilePath = m_helpFilePath.c_str();
  m_pszProfileName = m_profileName.c_str();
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
      case MB_YESNO:
        nType |= MB_ICONEXCLAMATION;
        break;
      case MB_ABORTRETRYIGNORE:
      case MB_RETRYCANCEL:
        AfxDiagnostic("Warning: no icon specified for message box.");
        break;
      default:
        break;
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
