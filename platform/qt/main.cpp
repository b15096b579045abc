// The program's entry point on Qt: the toolkit and the windowing layer, then
// the framework's run of the application (platform/WinMain.h).

#include "platform/WinMain.h"
#include "platform/qt/DesktopSessionStart.h"
#include "platform/qt/QtWindowingLayer.h"
#include "platform/qt/ToolkitTranslation.h"
#include "platform/qt/print/QtPrintSystem.h"
#include "res/ProgramResources.h"
#include "res/Version.h"

#include <QApplication>

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

bool HasDisplay() {
  const auto set = [](const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
  };
  return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

}  // namespace

// The command line is not the program's: it reads no option and no file.
int main() {
  if (!HasDisplay()) {
    std::fputs(kNoDesktopSessionLine, stderr);
    return 1;
  }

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
  QtPrintSystem printing;
  AfxSetPrintSystem(&printing);
  return AfxWinMain(ProgramResources());
}
