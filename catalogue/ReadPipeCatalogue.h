#pragma once

#include "calc/PipeCatalogue.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// The pipe catalogue as the programs read it at start: the built-in nominal
// series, then every *.csv of the installed folder, then of the user's folder
// (each folder's files by name), then the files named on the command line. A
// file that cannot be read, or is refused, is a problem of the catalogue; the
// other files' series stay usable.

// The installed catalogue folder for the program at `programPath` (UTF-8): the
// first that exists of <program's folder>/pipes (the Windows installer and zip,
// and the build tree) and <program's folder>/../share/korvale/pipes (the
// Linux packages). Empty when there is none.
std::string InstalledCatalogueFolder(std::string_view programPath);

// The user's own catalogue folder (UTF-8), whether it exists or not:
// $XDG_DATA_HOME/korvale/pipes, or ~/.local/share/korvale/pipes without it, on
// Linux; %APPDATA%\Korvale\pipes on Windows. Empty when the environment names
// no such place.
std::string UserCatalogueFolder();

// The catalogue of the folders above and of `files` (UTF-8 paths), the nominal
// series made of `standardSizes`.
PipeCatalogue ReadPipeCatalogue(std::string_view programPath, std::span<const std::string> files,
                                std::span<const int> standardSizes);

// Only the built-in series and `files`: for a run that is to ignore the folders.
PipeCatalogue ReadPipeCatalogueFiles(std::span<const std::string> files, std::span<const int> standardSizes);
