#include "platform/memory/MemoryPrintSystem.h"

#include "platform/DeviceCaps.h"

#include <string>
#include <utility>

std::vector<std::string> MemoryPrintedPage::Texts() const {
  std::vector<std::string> texts;
  for (const MemoryDrawing& drawing : drawings)
    if (drawing.kind == MemoryDrawing::Kind::Text) texts.push_back(drawing.text);
  return texts;
}

void MemoryPagePainting::DrawIcon(int x, int y, HICON) {
  m_page.drawings.push_back({.kind = MemoryDrawing::Kind::Icon, .points = {{x, y}}});
}

void MemoryPagePainting::FillRect(const CRect& rect, COLORREF colour) {
  m_page.drawings.push_back({.kind = MemoryDrawing::Kind::Fill, .rect = rect, .colour = colour});
}

void MemoryPagePainting::Polyline(std::span<const CPoint> points, const CPen& pen) {
  m_page.drawings.push_back({.kind = MemoryDrawing::Kind::Line, .points = {points.begin(), points.end()}, .pen = pen});
}

void MemoryPagePainting::TextOut(CPoint at, std::string_view text, COLORREF colour, UINT align) {
  m_page.drawings.push_back({.kind = MemoryDrawing::Kind::Text,
                             .points = {at},
                             .text = std::string(text),
                             .font = m_font,
                             .align = align,
                             .colour = colour});
}

CSize MemoryPagePainting::GetTextExtent(std::string_view text) {
  const int height = m_font.Height() > 0 ? m_font.Height() : 12;
  return {static_cast<int>(text.size()) * height / 2, height * 6 / 5};
}

namespace {

constexpr int kUnitsPerInch = 600;
constexpr int kPaperWidth = 4961;   // 210 mm
constexpr int kPaperHeight = 7016;  // 297 mm
constexpr int kOffset = 118;        // 5 mm

class MemoryPrintJob final : public PrintJob {
public:
  MemoryPrintJob(std::vector<MemoryDocument>& documents, bool pdf, std::string pdfName, int refusedPage)
      : m_documents(documents), m_pdf(pdf), m_pdfName(std::move(pdfName)), m_refusedPage(refusedPage) {}

  // PrintJob
  int GetDeviceCaps(int index) override;
  bool StartDoc(std::string_view title, std::string_view author) override;
  PaintContext* StartPage() override;
  bool EndPage() override;
  bool EndDoc() override;
  void AbortDoc() override;

private:
  MemoryDocument& Document() { return m_documents[m_index]; }

  std::vector<MemoryDocument>& m_documents;
  bool m_pdf;
  std::string m_pdfName;
  int m_refusedPage;
  std::size_t m_index = 0;
  std::unique_ptr<MemoryPagePainting> m_painting;
};

int MemoryPrintJob::GetDeviceCaps(int index) {
  switch (index) {
    case HORZSIZE: return 200;
    case VERTSIZE: return 287;
    case HORZRES: return kPaperWidth - 2 * kOffset;
    case VERTRES: return kPaperHeight - 2 * kOffset;
    case LOGPIXELSX:
    case LOGPIXELSY: return kUnitsPerInch;
    case PHYSICALWIDTH: return kPaperWidth;
    case PHYSICALHEIGHT: return kPaperHeight;
    case PHYSICALOFFSETX:
    case PHYSICALOFFSETY: return kOffset;
    default: return 0;
  }
}

bool MemoryPrintJob::StartDoc(std::string_view title, std::string_view author) {
  m_documents.push_back(
      {.title = std::string(title), .author = std::string(author), .pdf = m_pdf, .pdfName = m_pdfName});
  m_index = m_documents.size() - 1;
  return true;
}

PaintContext* MemoryPrintJob::StartPage() {
  Document().pages.emplace_back();
  m_painting =
      std::make_unique<MemoryPagePainting>(Document().pages.back(), CFont(12 * kUnitsPerInch / 72, FW_NORMAL, "宋体"));
  return m_painting.get();
}

bool MemoryPrintJob::EndPage() {
  m_painting.reset();
  return static_cast<int>(Document().pages.size()) != m_refusedPage;
}

bool MemoryPrintJob::EndDoc() {
  Document().ended = true;
  return true;
}

void MemoryPrintJob::AbortDoc() {
  m_painting.reset();
  if (!m_documents.empty()) Document().aborted = true;
}

}  // namespace

MemoryPrintSystem::MemoryPrintSystem() : m_previous(AfxGetPrintSystem()) { AfxSetPrintSystem(this); }

MemoryPrintSystem::~MemoryPrintSystem() { AfxSetPrintSystem(m_previous); }

std::unique_ptr<PrintJob> MemoryPrintSystem::RunPrintDialog(HWND, PrintRequest& range) {
  printDialogs.push_back(range);
  if (!printerChosen) return nullptr;
  if (fromPage != 0) range.fromPage = fromPage;
  if (toPage != 0) range.toPage = toPage;
  return std::make_unique<MemoryPrintJob>(documents, false, std::string(), refusedPage);
}

PdfDestination MemoryPrintSystem::ChoosePdfJob(HWND, std::string_view suggestedName, std::unique_ptr<PrintJob>& job) {
  pdfNamesOffered.emplace_back(suggestedName);
  if (pdfAnswer == PdfDestination::Chosen)
    job = std::make_unique<MemoryPrintJob>(documents, true, std::string(suggestedName), refusedPage);
  return pdfAnswer;
}
