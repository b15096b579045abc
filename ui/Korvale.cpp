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

  CKorvaleDlg dlg;
  m_pMainWnd = &dlg;
  if (dlg.DoModal() == -1) {
    // The window never existed, so nothing cleared the pointer to the local object.
    m_pMainWnd = nullptr;
  }
  return FALSE;
}
