#pragma once

#include <string>
#include <string_view>

// Where the installed user guide (使用说明.txt) is, from the program's path:
// beside korvale.exe on Windows; on Linux in the package's documentation
// folder, share/doc/korvale beside the bin folder the program is in. Empty
// when the program's path is unknown (empty).
std::string UserGuidePath(std::string_view programPath);
