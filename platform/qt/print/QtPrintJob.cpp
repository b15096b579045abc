#include "platform/qt/print/QtPrintJob.h"

#include "platform/CFont.h"
#include "platform/Cp936.h"
#include "platform/DeviceCaps.h"
#include "platform/ProgramDescription.h"
#include "platform/qt/QtPaintContext.h"

#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <cmath>

namespace {

constexpr int kPdfUnitsPerInch = 600;

QString FromCp936(std::string_view text) { return QString::fromStdString(Cp936ToUtf8(text)); }

QString Escaped(const QString& text) { return text.toHtmlEscaped(); }

// The document's XMP packet: title, author and the program, as readers show them.
QString Creator() {
  const std::string_view name = AfxProgramDescription().documentCreator;
  return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

QByteArray Metadata(const QString& title, const QString& author) {
  const QString packet = QStringLiteral(
      "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>\n"
      "<x:xmpmeta xmlns:x='adobe:ns:meta/'>\n"
      "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>\n"
      "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/' "
      "xmlns:xmp='http://ns.adobe.com/xap/1.0/' xmlns:pdf='http://ns.adobe.com/pdf/1.3/'>\n"
      "<dc:title><rdf:Alt><rdf:li xml:lang='x-default'>%1</rdf:li></rdf:Alt></dc:title>\n"
      "<dc:creator><rdf:Seq><rdf:li>%2</rdf:li></rdf:Seq></dc:creator>\n"
      "<xmp:CreatorTool>%3</xmp:CreatorTool>\n"
      "<pdf:Producer>%3</pdf:Producer>\n"
      "</rdf:Description>\n"
      "</rdf:RDF>\n"
      "</x:xmpmeta>\n"
      "<?xpacket end='w'?>");
  return packet.arg(Escaped(title), Escaped(author), Escaped(Creator())).toUtf8();
}

QPageLayout A4Portrait() { return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()); }

}  // namespace

QtPrintJob::QtPrintJob(std::unique_ptr<QPagedPaintDevice> device, int unitsPerInch, QString pdfPath)
    : m_device(std::move(device)), m_unitsPerInch(unitsPerInch), m_pdfPath(std::move(pdfPath)) {}

QtPrintJob::~QtPrintJob() {
  if (m_painter != nullptr && m_painter->isActive()) AbortDoc();
}

int QtPrintJob::GetDeviceCaps(int index) {
  const QRect paper = m_device->pageLayout().fullRectPixels(m_unitsPerInch);
  const QRectF paperMm = m_device->pageLayout().fullRect(QPageLayout::Millimeter);
  switch (index) {
    case HORZSIZE: return static_cast<int>(std::lround(paperMm.width()));
    case VERTSIZE: return static_cast<int>(std::lround(paperMm.height()));
    case HORZRES:
    case PHYSICALWIDTH: return paper.width();
    case VERTRES:
    case PHYSICALHEIGHT: return paper.height();
    case LOGPIXELSX:
    case LOGPIXELSY: return m_unitsPerInch;
    case PHYSICALOFFSETX:
    case PHYSICALOFFSETY: return 0;
    default: return 0;
  }
}

bool QtPrintJob::StartDoc(std::string_view title, std::string_view author) {
  const QString titleText = FromCp936(title), authorText = FromCp936(author);
  if (auto* pdf = dynamic_cast<QPdfWriter*>(m_device.get())) {
    pdf->setTitle(titleText);
    pdf->setCreator(Creator());
    pdf->setDocumentXmpMetadata(Metadata(titleText, authorText));
  } else if (auto* printer = dynamic_cast<QPrinter*>(m_device.get())) {
    printer->setDocName(titleText);
    printer->setCreator(Creator());
  }
  m_painter = std::make_unique<QPainter>();
  if (!m_painter->begin(m_device.get())) {
    m_painter.reset();
    return false;
  }
  m_painter->setRenderHint(QPainter::Antialiasing, true);
  return true;
}

PaintContext* QtPrintJob::StartPage() {
  if (m_painter == nullptr || m_painting != nullptr) return nullptr;
  if (m_pages > 0 && !m_device->newPage()) return nullptr;
  ++m_pages;
  m_painting = std::make_unique<QtPainting>(*m_painter, 1.0, QtPainting::Surface::kPage);
  m_painting->SelectFont(CFont(m_unitsPerInch * 12 / 72, FW_NORMAL, "宋体"));
  return m_painting.get();
}

bool QtPrintJob::EndPage() {
  const bool open = m_painting != nullptr;
  m_painting.reset();
  return open;
}

bool QtPrintJob::EndDoc() {
  m_painting.reset();
  if (m_painter == nullptr) return false;
  const bool ended = m_painter->end();
  m_painter.reset();
  if (auto* printer = dynamic_cast<QPrinter*>(m_device.get()))
    return ended && printer->printerState() != QPrinter::Error;
  return ended;
}

void QtPrintJob::AbortDoc() {
  m_painting.reset();
  if (auto* printer = dynamic_cast<QPrinter*>(m_device.get())) printer->abort();
  if (m_painter != nullptr && m_painter->isActive()) m_painter->end();
  m_painter.reset();
  // Half a PDF is no document.
  if (!m_pdfPath.isEmpty()) QFile::remove(m_pdfPath);
}

std::unique_ptr<PrintJob> CreateQtPdfJob(const QString& path) {
  auto writer = std::make_unique<QPdfWriter>(path);
  writer->setResolution(kPdfUnitsPerInch);
  writer->setPageLayout(A4Portrait());
  return std::make_unique<QtPrintJob>(std::move(writer), kPdfUnitsPerInch, path);
}
