#include "platform/WinMain.h"

#include "platform/CWinApp.h"
#include "platform/CommandIds.h"
#include "platform/Cp936.h"
#include "platform/ProgramDescription.h"
#include "platform/ProgramNames.h"
#include "platform/Resources.h"
#include "platform/UnexpectedFailure.h"

#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace {

void AfxWinInit(CWinApp& app) {
  std::optional<std::string_view> title;
  if (const StringResource* string = FindStringResource(IDS_APP_TITLE)) title = string->text;
  const std::string path = AfxProgramPath();
  const ProgramNames names = DeriveProgramNames(path.empty() ? AfxProgramDescription().name : path, title);
  // Shown texts are code page 936; the help file's path stays as the system spells it.
  app.SetNames(Utf8ToCp936(names.exeName), Utf8ToCp936(names.appName), names.helpFilePath, names.profileName);
}

}  // namespace

int AfxWinMain() {
  const ProgramDescription& program = AfxProgramDescription();
  CWinApp* app = AfxGetApp();
  if (app == nullptr) {
    std::fprintf(stderr, "%.*s: the program has no application object\n", static_cast<int>(program.name.size()),
                 program.name.data());
    return 1;
  }
  AfxSetResourceSet(program.resources);
  try {
    AfxWinInit(*app);
    app->InitInstance();
    return app->ExitInstance();
  } catch (...) {
    AfxReportUnexpectedFailure("the application", std::current_exception(), false);
    return 1;
  }
}
