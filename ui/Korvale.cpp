#include "ui/Korvale.h"

#include "platform/AfxInit.h"
#include "platform/CommandLine.h"
#include "platform/ProgramNames.h"
#include "ui/KorvaleDlg.h"
#include "ui/TableDlg.h"
#include "ui/UserGuide.h"

CKorvaleApp theApp;

CKorvaleApp::CKorvaleApp() = default;

MESSAGE_MAP(CKorvaleApp, CWinApp, OnMessage(WM_COMMAND, 0, ID_HELP, &CWinApp::OnHelp))

BOOL CKorvaleApp::InitInstance() {
  // What the windows remember between runs: HKEY_CURRENT_USER\Software\Korvale\<title> on Windows.
  SetRegistryKey("Korvale");
  AfxEnableControlContainer();
  Enable3dControlsStatic();
  // F1 opens the installed guide where there is no help file.
  m_guidePath = UserGuidePath(AfxProgramPath());
  m_pszGuideFilePath = m_guidePath.c_str();

  // `korvale --table [FILE]`: the hydraulic calculation table alone.
  const std::vector<std::string>& arguments = AfxCommandLineArguments();
  if (!arguments.empty() && arguments[0] == "--table") {
    CTableDlg table(arguments.size() > 1 ? arguments[1] : std::string());
    m_pMainWnd = &table;
    table.DoModal();
    m_pMainWnd = nullptr;
    return FALSE;
  }

  // The window's object clears m_pMainWnd when it goes, also when DoModal gave -1.
  CKorvaleDlg dlg;
  m_pMainWnd = &dlg;
  dlg.DoModal();
  return FALSE;
}
