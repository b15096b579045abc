#pragma once

#include "base/ProgramPath.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The application's names, derived from the program file's path.
struct ProgramNames {
  std::string exeName;       // the file name without directory and extension
  std::string appName;       // the title: the title string if there is one, else exeName
  std::string helpFilePath;  // the full path with its extension replaced by ".HLP"
  std::string profileName;   // exeName followed by ".INI"
};

// Only a "." inside the file name starts an extension: a dot in a directory
// name or at the start of the file name does not.
ProgramNames DeriveProgramNames(std::string_view exePath, std::optional<std::string_view> titleString);

// The program file's full path, empty when the system does not tell
// (base/ProgramPath.h, which also has FileNameStart).
std::string AfxProgramPath();
