#include "ui/UserGuide.h"

#include "platform/ProgramNames.h"

std::string UserGuidePath(std::string_view programPath) {
  if (programPath.empty()) return {};
  const std::string folder(programPath.substr(0, FileNameStart(programPath)));
#ifdef _WIN32
  return folder + "使用说明.txt";
#else
  return folder + "../share/doc/korvale/使用说明.txt";
#endif
}
