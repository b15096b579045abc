// The program's entry point on Windows: the windowing layer, then the
// framework's run of the application (platform/WinMain.h), whose status is
// the process's.

#include "base/windows/Utf16.h"
#include "platform/CommandLine.h"
#include "platform/WinMain.h"
#include "platform/win32/Win32DesktopExchange.h"
#include "platform/win32/Win32WindowingLayer.h"
#include "platform/win32/print/Win32PrintSystem.h"

#include <cstdlib>
#include <string>
#include <vector>

// The command line is the program's alone (its --table FILE), split as the system splits it.
int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  // The C runtime's split of the command line (-municode), as the system's rules split it.
  std::vector<std::string> arguments;
  for (int i = 1; i < __argc && __wargv != nullptr; ++i) arguments.push_back(Utf16ToUtf8(__wargv[i]));
  AfxSetCommandLineArguments(std::move(arguments));
  // Failures of drives and files are the program's to report, never a system box.
  SetErrorMode(SetErrorMode(0) | SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  const Win32WindowingLayer windowing;
  const Win32DesktopExchange exchange;
  Win32PrintSystem printing;
  AfxSetPrintSystem(&printing);
  return AfxWinMain();
}
