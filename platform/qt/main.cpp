// The program's entry point on Qt: the toolkit and the windowing layer, then
// the framework's run of the application (platform/WinMain.h).

#include "platform/CommandLine.h"
#include "platform/ProgramDescription.h"
#include "platform/WinMain.h"
#include "platform/qt/DesktopSessionStart.h"
#include "platform/qt/QtDesktopExchange.h"
#include "platform/qt/QtWindowingLayer.h"
#include "platform/qt/ToolkitTranslation.h"
#include "platform/qt/print/QtPrintSystem.h"

#include <QApplication>

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

bool HasDisplay() {
  const auto set = [](const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
  };
  return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

}  // namespace

// The command line is the program's alone (its --table FILE); the toolkit reads none of it.
int main(int argc, char** argv) {
  AfxSetCommandLineArguments(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
  const ProgramDescription& program = AfxProgramDescription();
  if (!HasDisplay()) {
    std::fwrite(program.noDesktopSessionLine.data(), 1, program.noDesktopSessionLine.size(), stderr);
    return 1;
  }

  // Reading the font configuration is the longest part of start-up; it does not
  // need Qt, so it runs beside the application's set-up. Qt then finds it loaded.
  std::jthread fontConfiguration([] { FcInit(); });

  // Only the program's name reaches Qt, so options such as -style or -reverse change nothing.
  static std::string programName(program.name);
  static char* arguments[] = {programName.data(), nullptr};
  int argumentCount = 1;
  DesktopSessionStart sessionStart;
  QApplication application(argumentCount, arguments);
  sessionStart.Started();
  LoadToolkitTranslation(application);
  // Lets the desktop match the window with its menu entry and icon.
  QGuiApplication::setDesktopFileName(
      QString::fromUtf8(program.desktopFileName.data(), static_cast<qsizetype>(program.desktopFileName.size())));
  fontConfiguration.join();

  const QtWindowingLayer windowing;
  const QtDesktopExchange exchange;
  QtPrintSystem printing;
  AfxSetPrintSystem(&printing);
  return AfxWinMain();
}
