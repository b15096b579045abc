// The entry point of the in-memory test programs: the program's resources and
// the in-memory modal windows are installed, as the real entry point installs
// its own, before any test runs.
#include "platform/memory/MemoryModalWindows.h"
#include "res/ProgramResources.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  AfxSetResourceSet(&ProgramResources());
  const MemoryModalWindows modalWindows;
  return RUN_ALL_TESTS();
}
