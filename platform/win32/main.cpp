// The program's entry point on Windows: the windowing layer, then the
// framework's run of the application (platform/WinMain.h), whose status is
// the process's.

#include "platform/WinMain.h"
#include "platform/win32/Win32WindowingLayer.h"
#include "platform/win32/print/Win32PrintSystem.h"
#include "res/ProgramResources.h"

// The command line is not the program's: it reads no option and no file.
int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  // Failures of drives and files are the program's to report, never a system box.
  SetErrorMode(SetErrorMode(0) | SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  const Win32WindowingLayer windowing;
  Win32PrintSystem printing;
  AfxSetPrintSystem(&printing);
  return AfxWinMain(ProgramResources());
}
