#pragma once

#include "platform/PrintJob.h"

#include <QString>

#include <memory>

class QPagedPaintDevice;
class QPainter;
class QtPainting;

// A document on a paged device of Qt's: a printer the print dialog chose, or
// a PDF file. The pages are A4 portrait with the origin at the paper's
// corner, so every offset is 0; a PDF is 600 units an inch.
class QtPrintJob final : public PrintJob {
public:
  QtPrintJob(std::unique_ptr<QPagedPaintDevice> device, int unitsPerInch, QString pdfPath);
  ~QtPrintJob() override;

  // PrintJob
  int GetDeviceCaps(int index) override;
  bool StartDoc(std::string_view title, std::string_view author) override;
  PaintContext* StartPage() override;
  bool EndPage() override;
  bool EndDoc() override;
  void AbortDoc() override;

private:
  std::unique_ptr<QPagedPaintDevice> m_device;
  std::unique_ptr<QPainter> m_painter;
  std::unique_ptr<QtPainting> m_painting;
  int m_unitsPerInch;
  QString m_pdfPath;  // empty for a printer
  int m_pages = 0;
};

// A job writing a PDF file at `path`: text as text with its fonts embedded,
// the title and author in the document's information and metadata.
std::unique_ptr<PrintJob> CreateQtPdfJob(const QString& path);
