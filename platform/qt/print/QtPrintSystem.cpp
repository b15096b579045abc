#include "platform/qt/print/QtPrintSystem.h"

#include "platform/Cp936.h"
#include "platform/qt/QtDialogHost.h"
#include "platform/qt/print/QtPrintJob.h"

#include <QDir>
#include <QFileDialog>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>

std::unique_ptr<PrintJob> QtPrintSystem::RunPrintDialog(HWND owner, PrintRequest& range) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
  // The sheet places everything from the paper's edge itself.
  printer->setFullPage(true);
  printer->setFromTo(range.fromPage, range.toPage);
  // A printer that prints to a file names it after the document.
  printer->setDocName(QString::fromStdString(Cp936ToUtf8(range.documentName)));
  QPrintDialog dialog(printer.get(), QtDialogHost::ToWidget(owner));
  dialog.setMinMax(range.minPage, range.maxPage);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
  if (dialog.exec() != QDialog::Accepted) return nullptr;
  if (printer->printRange() == QPrinter::PageRange && printer->fromPage() > 0) {
    range.fromPage = printer->fromPage();
    range.toPage = printer->toPage();
  } else {
    range.fromPage = range.minPage;
    range.toPage = range.maxPage;
  }
  const int unitsPerInch = printer->resolution();
  // A printer that prints to a file writes the PDF itself; the job keeps no path to clear.
  return std::make_unique<QtPrintJob>(std::move(printer), unitsPerInch, QString());
}

PdfDestination QtPrintSystem::ChoosePdfJob(HWND owner, std::string_view suggestedName, std::unique_ptr<PrintJob>& job) {
  const QString suggested =
      QDir::home().filePath(QString::fromUtf8(suggestedName.data(), static_cast<qsizetype>(suggestedName.size())));
  QString path =
      QFileDialog::getSaveFileName(QtDialogHost::ToWidget(owner), QString(), suggested, QStringLiteral("PDF (*.pdf)"));
  if (path.isEmpty()) return PdfDestination::Cancelled;
  if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) path += QStringLiteral(".pdf");
  job = CreateQtPdfJob(path);
  return PdfDestination::Chosen;
}
