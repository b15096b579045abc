#include "tests/platform/FrameworkTest.h"

#include <cstdlib>

namespace {
// Diagnostics are read once, at their first use, so they are switched on before any test runs.
const bool kDiagnosticsOn = [] {
#ifdef _WIN32
  return ::_putenv_s("KORVALE_DIAGNOSTICS", "1") == 0;
#else
  return ::setenv("KORVALE_DIAGNOSTICS", "1", 1) == 0;
#endif
}();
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
