#include "ui/Korvale.h"

#include "platform/AfxInit.h"
#include "ui/KorvaleDlg.h"

CKorvaleApp theApp;

CKorvaleApp::CKorvaleApp() = default;

MESSAGE_MAP(CKorvaleApp, CWinApp,
            OnMessage(WM_COMMAND, 0, ID_HELP, &CWinApp::OnHelp))

BOOL CKorvaleApp::InitInstance() {
  AfxEnableControlContainer();
  Enable3dControlsStatic();

  // The window's object clears m_pMainWnd when it goes, also when DoModal gave -1.
  CKorvaleDlg dlg;
  m_pMainWnd = &dlg;
  dlg.DoModal();
  return FALSE;
}
