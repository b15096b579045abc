#include "tests/platform/TestApp.h"

#include <cstdlib>

namespace {
// Diagnostics are read once, at their first use, so they are switched on before any test runs.
const bool kDiagnosticsOn = [] { return ::setenv("KORVALE_DIAGNOSTICS", "1", 1) == 0; }();
}  // namespace

TestApp::TestApp() { SetNames("Korvale", "Korvale", "Korvale.HLP", "Korvale.INI"); }

const MessageMap* TestApp::GetThisMessageMap() {
  static const MessageMapEntry entries[] = {
      OnCommand(ID_HELP, &CWinApp::OnHelp),
      OnCommand(0x7FFF, &TestApp::OnCommand7FFF),
      OnCommand(0x8000, &TestApp::OnCommand8000),
      OnCommand(0xEFFF, &TestApp::OnCommandEFFF),
      OnCommand(0xF000, &TestApp::OnCommandF000),
  };
  static const MessageMap map{CWinApp::GetThisMessageMap(), entries};
  return &map;
}

const MessageMap* TestApp::GetMessageMap() const { return GetThisMessageMap(); }

TestApp& TheTestApp() {
  static TestApp app;
  return app;
}

FrameworkTest::FrameworkTest() {
  (void)kDiagnosticsOn;
  app.m_pMainWnd = nullptr;
  app.m_dwPromptContext = 0;
  app.receivedCommands.clear();
  SetModalRun({});
}

FrameworkTest::~FrameworkTest() {
  app.m_pMainWnd = nullptr;
  app.m_dwPromptContext = 0;
  SetModalRun({});
}
