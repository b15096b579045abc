#include "platform/Resources.h"
#include "res/DialogTemplates.h"
#include "res/StringTable.h"

const ResourceSet& ProgramResources() {
  static const ResourceSet resources{kStrings, kDialogs, {}};
  return resources;
}
