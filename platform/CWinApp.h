#pragma once

#include "platform/CCmdTarget.h"
#include "platform/CommandIds.h"
#include "platform/Types.h"

#include <string>
#include <string_view>

class CWnd;

// The application object; a program has exactly one.
class CWinApp : public CCmdTarget {
public:
  explicit CWinApp(const char* lpszAppName = nullptr);
  ~CWinApp() override;
  CWinApp(const CWinApp&) = delete;
  CWinApp& operator=(const CWinApp&) = delete;

  MESSAGE_MAP_MEMBERS();

  virtual BOOL InitInstance();
  virtual int ExitInstance();

  // Shows a message box with the title as caption; see AfxMessageBox.
  virtual int DoMessageBox(std::string_view prompt, UINT nType, UINT nIDPrompt);

  // Asks the help engine for `dwData`; shows the failure to start it.
  virtual void WinHelp(DWORD dwData, UINT nCmd = HELP_CONTEXT);

  // ID_HELP.
  void OnHelp();

  HICON LoadIcon(UINT nIDResource) const;

  // The profile: what the program remembers between runs, by section and
  // entry (platform/ProfileStore.h). Texts are code page 936. A read gives
  // the default when the entry is absent or the profile cannot be read; a
  // write gives FALSE when it cannot be written. A null value removes the entry.
  std::string GetProfileString(std::string_view section, std::string_view entry, std::string_view defaultValue = {});
  BOOL WriteProfileString(std::string_view section, std::string_view entry, const char* value);
  UINT GetProfileInt(std::string_view section, std::string_view entry, int defaultValue);
  BOOL WriteProfileInt(std::string_view section, std::string_view entry, int value);

  // Keeps the profile in the registry under HKEY_CURRENT_USER\Software\<key>,
  // in a key named after the application rather than in an initialisation file.
  void SetRegistryKey(std::string_view key);
  const char* m_pszRegistryKey = nullptr;

  // Names derived from the program file (the windowing layer's entry point sets them).
  const char* m_pszAppName = nullptr;
  const char* m_pszExeName = nullptr;
  const char* m_pszHelpFilePath = nullptr;
  // The program's user guide, which WinHelp opens when the help engine cannot
  // start on the help file; null or empty for none. Set by the program.
  const char* m_pszGuideFilePath = nullptr;
  const char* m_pszProfileName = nullptr;
  void SetNames(std::string exeName, std::string appName, std::string helpFilePath, std::string profileName);

  CWnd* m_pMainWnd = nullptr;
  DWORD m_dwPromptContext = 0;
  BOOL m_bHelpMode = FALSE;

private:
  std::string m_exeName, m_appName, m_helpFilePath, m_profileName, m_registryKey;
};

CWinApp* AfxGetApp();

// Shows string `nIDPrompt` through the application's DoMessageBox; a help id
// of (UINT)-1 stands for the string id.
int AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK, UINT nIDHelp = static_cast<UINT>(-1));

// F1 in a message box, which no dialog of the framework's sees: the main
// window's help command, which finds the prompt context of the box showing.
// Each host calls it from the box's own key handling.
void AfxHelpInMessageBox() noexcept;
