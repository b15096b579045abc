#include "ui/Korvale.h"

#include "platform/AfxInit.h"
#include "ui/KorvaleDlg.h"

CKorvaleApp theApp;

CKorvaleApp::CKorvaleApp() = default;

const MessageMap* CKorvaleApp::GetThisMessageMap() {
  static const MessageMapEntry entries[] = {
      OnCommand(ID_HELP, &CWinApp::OnHelp),
  };
  static const MessageMap map{CWinApp::GetThisMessageMap(), entries};
  return &map;
}

const MessageMap* CKorvaleApp::GetMessageMap() const { return GetThisMessageMap(); }

BOOL CKorvaleApp::InitInstance() {
  AfxEnableControlContainer();
  Enable3dControlsStatic();

  // The window's object clears m_pMainWnd when it goes, also when DoModal gave -1.
  CKorvaleDlg dlg;
  m_pMainWnd = &dlg;
  dlg.DoModal();
  return FALSE;
}
