#include "tests/platform/FrameworkTest.h"

#include <cstdlib>

namespace {
// Diagnostics are read once, at their first use, so they are switched on before any test runs.
const bool kDiagnosticsOn = [] { return ::setenv("KORVALE_DIAGNOSTICS", "1", 1) == 0; }();
}  // namespace

TestApp& TheTestApp() {
  static TestApp app("Korvale", "Korvale.HLP");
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
