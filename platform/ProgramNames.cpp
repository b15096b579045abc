#include "platform/ProgramNames.h"

ProgramNames DeriveProgramNames(std::string_view exePath, std::optional<std::string_view> titleString) {
  const std::size_t nameStart = FileNameStart(exePath);
  std::string_view name = exePath.substr(nameStart);
  std::string_view stem = exePath;
  if (const std::size_t dot = name.find_last_of('.'); dot != std::string_view::npos && dot != 0) {
    name = name.substr(0, dot);
    stem = exePath.substr(0, nameStart + dot);
  }

  ProgramNames names;
  names.exeName = std::string(name);
  names.appName = titleString ? std::string(*titleString) : names.exeName;
  names.helpFilePath = std::string(stem) + ".HLP";
  names.profileName = names.exeName + ".INI";
  return names;
}

std::string AfxProgramPath() { return ProgramPath(); }
