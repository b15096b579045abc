#include "platform/qt/ToolkitTranslation.h"

#include "platform/Diagnostics.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

void LoadToolkitTranslation(QCoreApplication& application) {
  // The resources' language, 2052: Chinese as written in the PRC.
  const QString catalogue = QStringLiteral("qtbase_zh_CN");
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  auto* translator = new QTranslator(&application);
  if (!translator->load(catalogue, folder)) {
    AfxDiagnostic("Warning: the toolkit's Chinese texts (%s.qm in %s) are missing.", qPrintable(catalogue),
                  qPrintable(folder));
    delete translator;
    return;
  }
  QCoreApplication::installTranslator(translator);
}
