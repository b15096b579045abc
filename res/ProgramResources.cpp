#include "res/ProgramResources.h"

#include "res/DialogTemplates.h"
#include "res/ResourceIds.h"
#include "res/StringTable.h"
#include "res/VersionInfo.h"

#include <cstddef>

// Korvale.ico, embedded by the build.
extern const unsigned char kKorvaleIco[];
extern const std::size_t kKorvaleIcoSize;

const ResourceSet& ProgramResources() {
  static const IconResource icons[] = {
      {IDR_MAINFRAME, {kKorvaleIco, kKorvaleIcoSize}},
  };
  static const ResourceSet resources{kStrings, kDialogs, icons, &kVersionInfo};
  return resources;
}
