#include "res/ProgramResources.h"

#include "res/DialogTemplates.h"
#include "res/ResourceIds.h"
#include "res/StringTable.h"
#include "res/VersionInfo.h"

#include <cstddef>

// Korvale.ico, embedded by the build.
extern const unsigned char kKorvaleIco[];
extern const std::size_t kKorvaleIcoSize;
#ifndef _WIN32
// The templates' Song glyphs, cut from the installed font by the build; Windows has the face itself.
extern const unsigned char kDialogFontTtf[];
extern const std::size_t kDialogFontTtfSize;
#endif

const ResourceSet& ProgramResources() {
  static const IconResource icons[] = {
      {IDR_MAINFRAME, {kKorvaleIco, kKorvaleIcoSize}},
  };
#ifndef _WIN32
  static const FontResource fonts[] = {
      {"宋体", {kDialogFontTtf, kDialogFontTtfSize}},
  };
#else
  static const std::span<const FontResource> fonts;
#endif
  static const ResourceSet resources{
      .strings = kStrings, .dialogs = kDialogs, .icons = icons, .version = &kVersionInfo, .fonts = fonts};
  return resources;
}
