#include "catalogue/ReadPipeCatalogue.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// A catalogue file is a table of some hundred lines; anything far larger is no catalogue.
constexpr std::uintmax_t kLargestFile = 1 << 20;

fs::path PathOf(std::string_view utf8) {
  return fs::path(std::u8string(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size()));
}

std::string Utf8Of(const fs::path& path) {
  const std::u8string text = path.u8string();
  return std::string(reinterpret_cast<const char*>(text.data()), text.size());
}

bool IsFolder(const fs::path& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

// Reads one file into the catalogue, or the reason it cannot be read.
void AddFile(PipeCatalogue& catalogue, const fs::path& path) {
  const std::string name = Utf8Of(path);
  auto refuse = [&](const char* pattern, std::vector<std::string> values = {}) {
    catalogue.problems.push_back({name, MakeCatalogueProblem(0, pattern, std::move(values))});
  };
  std::error_code error;
  if (!fs::is_regular_file(path, error)) {
    refuse(fs::exists(path, error) ? PatternToTranslate("not a file") : PatternToTranslate("no such file"));
    return;
  }
  const std::uintmax_t size = fs::file_size(path, error);
  if (error) {
    refuse(PatternToTranslate("cannot be read: %s"), {error.message()});
    return;
  }
  if (size > kLargestFile) {
    refuse(PatternToTranslate("the file has %s bytes; a catalogue file has at most 1 MiB"), {std::to_string(size)});
    return;
  }
  std::ifstream in(path, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in && !in.eof()) {
    refuse(PatternToTranslate("cannot be read"));
    return;
  }
  AddCatalogueFile(catalogue, name, text);
}

// The *.csv files of `folder`, by name; nothing when it does not exist.
void AddFolder(PipeCatalogue& catalogue, const fs::path& folder) {
  if (!IsFolder(folder)) return;
  std::vector<fs::path> files;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    if (it->path().extension() == ".csv") files.push_back(it->path());
  if (error)
    catalogue.problems.push_back(
        {Utf8Of(folder),
         MakeCatalogueProblem(0, PatternToTranslate("the folder cannot be listed: %s"), {error.message()})});
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) AddFile(catalogue, file);
}

}  // namespace

std::string InstalledCatalogueFolder(std::string_view programPath) {
  if (programPath.empty()) return {};
  const fs::path folder = PathOf(programPath).parent_path();
  for (const fs::path& candidate : {folder / "pipes", folder / ".." / "share" / "korvale" / "pipes"})
    if (IsFolder(candidate)) return Utf8Of(candidate.lexically_normal());
  return {};
}

std::string UserCatalogueFolder() {
#if defined(_WIN32)
  const wchar_t* appData = _wgetenv(L"APPDATA");
  if (appData == nullptr || *appData == 0) return {};
  return Utf8Of(fs::path(appData) / "Korvale" / "pipes");
#else
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // As the desktop's base directories are defined: a relative value is to be ignored.
  if (dataHome != nullptr && *dataHome == '/') return Utf8Of(fs::path(dataHome) / "korvale" / "pipes");
  const char* home = std::getenv("HOME");
  if (home == nullptr || *home == 0) return {};
  return Utf8Of(fs::path(home) / ".local" / "share" / "korvale" / "pipes");
#endif
}

PipeCatalogue ReadPipeCatalogue(std::string_view programPath, std::span<const std::string> files,
                                std::span<const int> standardSizes) {
  PipeCatalogue catalogue = CatalogueWithNominalSeries(standardSizes);
  if (const std::string installed = InstalledCatalogueFolder(programPath); !installed.empty())
    AddFolder(catalogue, PathOf(installed));
  if (const std::string user = UserCatalogueFolder(); !user.empty()) AddFolder(catalogue, PathOf(user));
  for (const std::string& file : files) AddFile(catalogue, PathOf(file));
  return catalogue;
}

PipeCatalogue ReadPipeCatalogueFiles(std::span<const std::string> files, std::span<const int> standardSizes) {
  PipeCatalogue catalogue = CatalogueWithNominalSeries(standardSizes);
  for (const std::string& file : files) AddFile(catalogue, PathOf(file));
  return catalogue;
}
