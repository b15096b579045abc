#include "ui/Korvale.h"

#include "platform/AfxInit.h"
#include "ui/KorvaleDlg.h"

CKorvaleApp theApp;

CKorvaleApp::CKorvaleApp() = default;

MESSAGE_MAP(CKorvaleApp, CWinApp,
            OnMessage(WM_COMMAND, 0, ID_HELP, &CWinApp::OnHelp))

BOOL CKorvaleApp::InitInstance() {
  // What the windows remember between runs: HKEY_CURRENT_USER\Software\Korvale\<title> on Windows.
  SetRegistryKey("Korvale");
  AfxEnableControlContainer();
  Enable3dControlsStatic();

  // The window's object clears m_pMainWnd when it goes, also when DoModal gave -1.
  CKorvaleDlg dlg;
  m_pMainWnd = &dlg;
  dlg.DoModal();
  return FALSE;
}
