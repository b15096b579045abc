/*
 * Runs every registered test class in one process, under a single QApplication and a single
 * application object. Registrations fill the list before main starts; main then sets up names,
 * translation, resources and the windowing layer, and only after that creates the tests, which
 * build dialogs from those resources.
 */
#include "tests/window/DesktopTest.h"

#include "platform/CDialog.h"
#include "platform/CommandIds.h"
#include "platform/Resources.h"
#include "platform/qt/QtWindowingLayer.h"
#include "platform/qt/ToolkitTranslation.h"
#include "res/ProgramResources.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <vector>

namespace {

// A function-local static, since registrations in other source files may run before this file's
// own statics are initialised.
std::vector<DesktopTestFactory>& Registry() {
  static std::vector<DesktopTestFactory> factories;
  return factories;
}

}  // namespace

const MessageMap* DesktopTestApp::GetMessageMap() const { return GetThisMessageMap(); }

const MessageMap* DesktopTestApp::GetThisMessageMap() {
  static const MessageMapEntry entries[] = {OnCommand(ID_HELP, &CWinApp::OnHelp)};
  // Chained to CWinApp's map, so commands without an entry here can still be found there.
  static const MessageMap map{CWinApp::GetThisMessageMap(), entries};
  return &map;
}

DesktopTestApp& TheDesktopTestApp() {
  static DesktopTestApp app;
  return app;
}

DesktopTestRegistration::DesktopTestRegistration(DesktopTestFactory make) { Registry().push_back(std::move(make)); }

QtDialogHost* HostOf(CWnd& wnd) { return dynamic_cast<QtDialogHost*>(wnd.GetHost()); }

QWidget* ControlOf(CWnd& wnd, int id) { return QtDialogHost::ToWidget(wnd.GetDlgItem(id)); }

QLineEdit* EditOf(CWnd& wnd, int id) { return qobject_cast<QLineEdit*>(ControlOf(wnd, id)); }

int RunAsMainWindow(CDialog& dialog, const std::function<void(QtDialogHost&)>& script) {
  DesktopTestApp& app = TheDesktopTestApp();
  app.m_pMainWnd = &dialog;
  // Queued before DoModal, which blocks: the timer fires once the modal loop runs. The references
  // stay valid because this function is still waiting in DoModal.
  QTimer::singleShot(0, qApp, [&dialog, &script] {
    QtDialogHost* host = HostOf(dialog);
    if (host == nullptr) {
      QTest::qFail("the dialog has no window", __FILE__, __LINE__);
      return;
    }
    if (QTest::qWaitForWindowActive(host->Widget(), kDesktopWait))
      script(*host);
    else
      QTest::qFail("the window did not become active", __FILE__, __LINE__);
    // -2 differs from IDOK and IDCANCEL, so a caller can tell that the script did not end the
    // window itself.
    if (host->Widget()->isVisible()) host->EndDialog(-2);
  });
  const int result = dialog.DoModal();
  app.m_pMainWnd = nullptr;
  return result;
}

int main(int argc, char** argv) {
  DesktopTestApp& app = TheDesktopTestApp();
  app.SetNames("Pipe", "Pipe", "/nonexistent/Pipe.HLP", "Pipe.INI");
  QApplication application(argc, argv);
  // The toolkit's own texts in the program's language, as the program has them.
  LoadToolkitTranslation(application);
  AfxSetResourceSet(&ProgramResources());
  const QtWindowingLayer windowing;
  int status = 0;
  for (const DesktopTestFactory& make : Registry()) {
    const std::unique_ptr<QObject> test = make();
    // qExec returns non-zero on failure, and OR keeps it through later passes: 2 then 0 stays 2.
    // The value is not a total, as 1 and 1 give 1.
    status |= QTest::qExec(test.get(), argc, argv);
  }
  return status;
}
