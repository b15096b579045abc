// The program's entry point on Qt: names from the program file, then the
// application object's InitInstance and ExitInstance.

#include "platform/CWinApp.h"
#include "platform/CommandIds.h"
#include "platform/Cp936.h"
#include "platform/Resources.h"
#include "platform/UnexpectedFailure.h"
#include "platform/ProgramNames.h"
#include "platform/qt/DesktopSessionStart.h"
#include "platform/qt/QtWindowingLayer.h"
#include "platform/qt/ToolkitTranslation.h"
#include "res/ProgramResources.h"
#include "res/Version.h"

#include <QApplication>

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <system_error>
#include <filesystem>
#include <thread>

namespace {

bool HasDisplay() {
  const auto set = [](const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
  };
  return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

std::string ProgramPath() {
  std::error_code error;
  std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string("korvale") : path.string();
}

}  // namespace

// The command line is not the program's: it reads no option and no file.
int main() {
  CWinApp* app = AfxGetApp();
  if (app == nullptr) {
    std::fputs("korvale: the program has no application object\n", stderr);
    return 1;
  }
  if (!HasDisplay()) {
    std::fputs(kNoDesktopSessionLine, stderr);
    return 1;
  }
  // The resources linked into the program are the ones the framework looks in.
  AfxSetResourceSet(&ProgramResources());

  std::optional<std::string_view> title;
  if (const StringResource* string = FindStringResource(IDS_APP_TITLE)) title = string->text;
  const ProgramNames names = DeriveProgramNames(ProgramPath(), title);
  // Shown texts are code page 936; the help file's path stays as the file system spells it.
  app->SetNames(Utf8ToCp936(names.exeName), Utf8ToCp936(names.appName), names.helpFilePath, names.profileName);

  // Reading the font configuration is the longest part of start-up; it does not
  // need Qt, so it runs beside the application's set-up. Qt then finds it loaded.
  std::jthread fontConfiguration([] { FcInit(); });

  // Only the program's name reaches Qt, so options such as -style or -reverse change nothing.
  static char programName[] = "korvale";
  static char* arguments[] = {programName, nullptr};
  int argumentCount = 1;
  DesktopSessionStart sessionStart;
  QApplication application(argumentCount, arguments);
  sessionStart.Started();
  LoadToolkitTranslation(application);
  // Lets the desktop match the window with its menu entry and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral(KORVALE_APP_ID));
  fontConfiguration.join();

  const QtWindowingLayer windowing;

  // A failure that gets this far has no window left to show it in.
  try {
    app->InitInstance();
    app->ExitInstance();
  } catch (...) {
    AfxReportUnexpectedFailure("the application", std::current_exception(), false);
    return 1;
  }
  return 0;
}
