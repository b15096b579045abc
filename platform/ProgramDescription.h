#pragma once

#include <string_view>

struct ResourceSet;

// What the framework asks of the program it runs: its resources and its
// names. The program defines AfxProgramDescription() once; the framework and
// the hosts' entry points read it, so that nothing of one program is written
// in the framework.
struct ProgramDescription {
  const ResourceSet* resources;           // what AfxWinMain installs
  std::string_view name;                  // the program file's name when the system does not tell it, and
                                          // the start of the lines the framework writes on standard error
  std::string_view diagnosticsVariable;   // the environment variable that turns diagnostics on
  std::string_view desktopFileName;       // the desktop entry the desktop matches the window with
  std::string_view noDesktopSessionLine;  // the line written, newline included, when no desktop can be reached
  std::string_view documentCreator;       // the program as the documents it prints name their maker
};

// Defined by the program.
const ProgramDescription& AfxProgramDescription();
