// The entry point of a program of window tests: the program's resources and
// the windowing layer on Qt, as the real entry point installs them, then every
// test class the program registered (WindowFixture.h), in turn.

#include "tests/window/WindowFixture.h"

#include "platform/Resources.h"
#include "platform/qt/QtWindowingLayer.h"
#include "platform/qt/ToolkitTranslation.h"
#include "res/ProgramResources.h"

#include <QApplication>
#include <QTemporaryDir>

int main(int argc, char** argv) {
  TheWindowTestApp();
  QApplication application(argc, argv);
  // The profile goes to a settings folder of the run's own, never the user's.
  const QTemporaryDir settings;
  qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
  // The toolkit's own texts in the program's language, as the program has them.
  LoadToolkitTranslation(application);
  AfxSetResourceSet(&ProgramResources());
  const QtWindowingLayer windowing;
  return RunWindowTests(argc, argv);
}
