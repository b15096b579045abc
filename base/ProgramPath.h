#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Where the running program is; one file for each system (base/posix,
// base/windows).

// The program file's full path, empty when the system does not tell: the file
// system's bytes on POSIX systems, UTF-8 on Windows (from its UTF-16 name).
std::string ProgramPath();

// Where the file name starts in `path`: after its last directory separator,
// "/" on POSIX systems; "\", "/" or ":" on Windows, whose paths are UTF-8
// here, so no byte inside a character is taken for one.
std::size_t FileNameStart(std::string_view path);
