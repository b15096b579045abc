#pragma once

#include "platform/CDC.h"
#include "ui/SheetContent.h"

#include <string>
#include <vector>

class CPrintDC;

// The paper a sheet is laid out on, in the units of the context it is drawn
// on: A4 portrait, and where that context's origin lies from the paper's edge.
struct SheetPage {
  int unitsPerInchX = 600;
  int unitsPerInchY = 600;
  int offsetX = 0;  // the paper's edge to the context's origin
  int offsetY = 0;

  static SheetPage Of(const CPrintDC& dc);
  // A page whose origin is the paper's corner, as a preview draws it.
  static SheetPage Paper(int unitsPerInch) { return {unitsPerInch, unitsPerInch, 0, 0}; }

  int X(double mm) const;       // from the paper's left edge
  int Y(double mm) const;       // from the paper's top edge
  int Across(double mm) const;  // a length across
  int Down(double mm) const;    // a length down
};

// A sheet cut into pages: its lines, each page's in order, with a table's
// heading again atop each page its rows continue on. The same layout draws
// the preview, the printer's pages and the PDF's. Every size is fixed in
// millimetres, so the pages break alike on every host.
class SheetLayout {
public:
  SheetLayout(const SheetPage& page, const CalculationSheet& sheet);

  int PageCount() const { return static_cast<int>(m_pages.size()); }
  // Page `index` (0-based), running header and footer included, on a white paper.
  void DrawPage(CDC& dc, int index) const;

  // The document's title as a file or a print queue names it: the sheet's title and the project.
  std::string DocumentTitle() const;

  struct Cell {
    double x = 0;  // mm from the body's left edge; the text's left, right or centre
    UINT align = 0;
    std::string text = {};
    double width = 0;  // mm the text may take, a table cell's; 0 for no limit
  };
  struct Line {
    double height = 0;  // mm
    int font = 0;
    std::vector<Cell> cells = {};
    std::vector<double> grid = {};  // a table row: its column edges (mm), boxed above and below
    int heading = -1;               // a table row: its table's heading line, drawn again atop a page
    bool keepWithNext = false;
    bool curve = false;  // the sizing sheet's curve, filling the line
  };

private:
  void DrawLine(CDC& dc, const Line& line, double top) const;

  SheetPage m_page;
  CalculationSheet m_sheet;
  UINT m_titleId;
  std::vector<Line> m_lines;
  std::vector<std::vector<int>> m_pages;  // line indices, repeated headings included
};

// The sheet's pages `fromPage` to `toPage` (1-based, clamped) as one document
// on `dc`; false when the device refused one (the document is then abandoned).
bool PrintCalculationSheet(CPrintDC& dc, const CalculationSheet& sheet, int fromPage = 1, int toPage = 1 << 30);
