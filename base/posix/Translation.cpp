// The batch tool's texts on POSIX systems: glibc's gettext, whose catalogue is
// installed in share/locale beside bin/, or in locale/ beside the program in
// the build tree.

#include "base/Translation.h"

#include "base/ProgramPath.h"

#include <clocale>
#include <filesystem>
#include <system_error>

#include <libintl.h>

namespace {

constexpr const char* kDomain = "korvale-batch";

// Whether gettext has a catalogue for the user's language: set once by
// ChooseLanguage, before any thread starts. Without one, a text is its own
// translation at no cost (gettext takes a lock and a search for each text, a
// third of the time of a table of refused records).
bool translating = false;

// The folder of catalogues that goes with the running program.
std::string CatalogueFolder() {
  const std::string program = ProgramPath();
  if (program.empty()) return {};
  const std::filesystem::path folder = std::filesystem::path(program).parent_path();
  std::error_code error;
  if (std::filesystem::is_directory(folder / "locale", error)) return (folder / "locale").string();
  return (folder.parent_path() / "share" / "locale").string();
}

}  // namespace

namespace os {

void ChooseLanguage() {
  // LC_MESSAGES alone: LC_NUMERIC stays "C", so that no number the tool
  // writes changes with the user's locale.
  if (std::setlocale(LC_MESSAGES, "") == nullptr) return;
  const std::string folder = CatalogueFolder();
  if (!folder.empty()) ::bindtextdomain(kDomain, folder.c_str());
  // The translations as they are in the catalogue, whatever LC_CTYPE says:
  // the tool writes UTF-8.
  ::bind_textdomain_codeset(kDomain, "UTF-8");
  // A text every catalogue translates tells whether the user's has been found.
  constexpr const char* kProbe = "standard input";
  translating = ::dgettext(kDomain, kProbe) != kProbe;
}

}  // namespace os

// gettext's entry for the empty text is the catalogue's header, no translation.
const char* Translated(const char* english) {
  return !translating || *english == '\0' ? english : ::dgettext(kDomain, english);
}
