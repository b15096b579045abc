#include "platform/ProgramDescription.h"

#include "res/ProgramResources.h"
#include "res/Version.h"

const ProgramDescription& AfxProgramDescription() {
  static const ProgramDescription description{
      .resources = &ProgramResources(),
      .name = "korvale",
      .diagnosticsVariable = "KORVALE_DIAGNOSTICS",
      .desktopFileName = KORVALE_APP_ID,
      .noDesktopSessionLine =
          "korvale: the calculator needs a desktop session (X11 or Wayland), and none could be reached\n",
      .documentCreator = "Korvale",
  };
  return description;
}
