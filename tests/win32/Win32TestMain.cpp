// The entry point of the Win32 window tests: the application object, the
// program's resources (the tables; the exe carries the same as its own), the
// Win32 windowing layer and the contract's driver, then every test.
#include "tests/win32/Win32User.h"

#include "platform/Resources.h"
#include "platform/win32/Win32WindowingLayer.h"
#include "res/ProgramResources.h"

#include <gtest/gtest.h>

void InstallWin32HostDriver();

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // The profile in the registry, as the program keeps it (the prefix is the test's own).
  TheWindowTestApp().SetRegistryKey("KorvaleTest");
  AfxSetResourceSet(&ProgramResources());
  const Win32WindowingLayer windowing;
  InstallWin32HostDriver();
  return RUN_ALL_TESTS();
}
