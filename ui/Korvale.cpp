#include "ui/Korvale.h"

#include "platform/AfxInit.h"
#include "platform/CommandLine.h"
#include "ui/KorvaleDlg.h"
#include "ui/TableDlg.h"

CKorvaleApp theApp;

CKorvaleApp::CKorvaleApp() = default;

MESSAGE_MAP(CKorvaleApp, CWinApp,
            OnMessage(WM_COMMAND, 0, ID_HELP, &CWinApp::OnHelp))

BOOL CKorvaleApp::InitInstance() {
  AfxEnableControlContainer();
  Enable3dControlsStatic();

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
