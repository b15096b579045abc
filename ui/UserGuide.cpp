#include "ui/UserGuide.h"

#include "platform/ProgramNames.h"

std::string UserGuidePath(std::string_view programPath) {
  if (programPath.empty()) return {};
  const std::string_view folder = programPath.substr(0, FileNameStart(programPath));
#ifdef _WIN32
  return std::string(folder) + "使用说明.txt";
#else
  // The bin folder's parent, by name: /usr/bin/korvale gives /usr/share/doc/korvale.
  const std::string_view guide = "share/doc/korvale/使用说明.txt";
  if (const std::size_t parent =
          folder.size() >= 2 ? folder.find_last_of('/', folder.size() - 2) : std::string_view::npos;
      parent != std::string_view::npos)
    return std::string(folder.substr(0, parent + 1)) + std::string(guide);
  return std::string(folder) + "../" + std::string(guide);
#endif
}
