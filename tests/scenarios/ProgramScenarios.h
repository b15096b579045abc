#pragma once

// The program's behaviour as a user meets it, written once as rows over the
// window contract's driver (tests/platform/HostContract.h) and run by every
// windowing layer's: in memory, on Qt and on Win32. A row opens the
// calculator window as the application's main window, acts in it as a user
// does and reads what it shows; the run then ends with the row's result.

#include "tests/platform/HostContract.h"

#include "ui/KorvaleDlg.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

struct ProgramScenario {
  const char* name;
  std::function<void(CKorvaleDlg&, UserWindow&)> inside;  // ends the run
  int result;                                             // DoModal's
  std::function<void(const CKorvaleDlg&)> after = {};     // what the window's object holds afterwards
  friend void PrintTo(const ProgramScenario& row, std::ostream* os) { *os << row.name; }
};

// The calculator window's rows and the About box it opens from its system menu.
std::vector<ProgramScenario> CalculatorScenarios();
// The sizing window's, opened from the calculator's system menu.
std::vector<ProgramScenario> SizingScenarios();

// --- what rows share ------------------------------------------------------------

// The worked example: L 1000 m, n 0.013, D 0.5 m, Q 200 L/s, and its h.
inline constexpr const char* kWorkedExampleHeadLoss = "2.9073952879879";
void TypeTheWorkedExample(UserWindow& window);

// The application's name, every box's caption; its help file.
std::string AppName();
std::string HelpFile();

// The help engine asked once, with HELP_CONTEXT for `context`, where the layer can tell.
void ExpectHelpAskedFor(DWORD context);
