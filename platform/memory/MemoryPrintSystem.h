#pragma once

#include "platform/CFont.h"
#include "platform/CPen.h"
#include "platform/CRect.h"
#include "platform/PaintContext.h"
#include "platform/PrintSystem.h"

#include <string>
#include <vector>

// What a page in memory was given to draw, in order.
struct MemoryDrawing {
  enum class Kind { Fill, Line, Text, Icon };
  Kind kind = Kind::Fill;
  CRect rect = {};                  // Fill
  std::vector<CPoint> points = {};  // Line; Text and Icon: one, where it was put
  CPen pen = {};                    // Line
  std::string text = {};            // Text, code page 936
  CFont font = {};                  // Text: the font selected then
  UINT align = 0;                   // Text
  COLORREF colour = 0;              // Fill, Text
};

struct MemoryPrintedPage {
  std::vector<MemoryDrawing> drawings;
  // The page's texts in the order drawn, code page 936.
  std::vector<std::string> Texts() const;
};

struct MemoryDocument {
  std::string title = {};   // code page 936
  std::string author = {};  // code page 936
  std::vector<MemoryPrintedPage> pages = {};
  bool ended = false;        // EndDoc
  bool aborted = false;      // AbortDoc
  bool pdf = false;          // written by "save as PDF"
  std::string pdfName = {};  // UTF-8: what that offered as the file name
};

// A page's paint context in memory: records each call. Texts measure half the
// font's height per byte, so a two-byte character is a square, and lines are
// the font's height and a fifth.
class MemoryPagePainting final : public PaintContext {
public:
  explicit MemoryPagePainting(MemoryPrintedPage& page, CFont font) : m_page(page), m_font(std::move(font)) {}

  // PaintContext
  void DrawIcon(int x, int y, HICON icon) override;
  void FillRect(const CRect& rect, COLORREF colour) override;
  void Polyline(std::span<const CPoint> points, const CPen& pen) override;
  void TextOut(CPoint at, std::string_view text, COLORREF colour, UINT align) override;
  CSize GetTextExtent(std::string_view text) override;
  void SelectFont(const CFont& font) override { m_font = font; }

private:
  MemoryPrintedPage& m_page;
  CFont m_font;
};

// Printing in memory, installed for its lifetime (the previous one put back
// after). Dialogs answer as the members say; every document any job printed
// is kept, in order. Pages are A4 at 600 units an inch, the printable area
// 5 mm in from each edge, as a printer gives.
class MemoryPrintSystem : public PrintSystem {
public:
  MemoryPrintSystem();
  ~MemoryPrintSystem() override;
  MemoryPrintSystem(const MemoryPrintSystem&) = delete;
  MemoryPrintSystem& operator=(const MemoryPrintSystem&) = delete;

  std::unique_ptr<PrintJob> RunPrintDialog(HWND owner, PrintRequest& range) override;
  PdfDestination ChoosePdfJob(HWND owner, std::string_view suggestedName, std::unique_ptr<PrintJob>& job) override;

  // The print dialog: whether the user prints, and the pages then chosen (0 for all offered).
  bool printerChosen = true;
  int fromPage = 0, toPage = 0;
  std::vector<PrintRequest> printDialogs;  // as each was offered

  // A device that refuses: the page of this number (from 1) does not end; 0 for none.
  int refusedPage = 0;

  PdfDestination pdfAnswer = PdfDestination::Chosen;
  std::vector<std::string> pdfNamesOffered;

  std::vector<MemoryDocument> documents;

private:
  PrintSystem* m_previous;
};
