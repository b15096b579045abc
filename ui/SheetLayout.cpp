#include "ui/SheetLayout.h"

#include "calc/ComputePressureDrop.h"
#include "calc/DiameterPower.h"
#include "calc/FlowVelocityAndGradient.h"
#include "calc/FormulaConstants.h"
#include "form/CalculatorQuantity.h"
#include "form/FormatFieldNumber.h"
#include "platform/CPrintDC.h"
#include "platform/Cp936.h"
#include "platform/DeviceCaps.h"
#include "platform/ScaledPainting.h"
#include "res/ResourceIds.h"
#include "ui/LoadedString.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace {

// A4 portrait, and the body's place on it, in millimetres.
constexpr double kPaperWidth = 210, kPaperHeight = 297;
constexpr double kLeft = 20, kRight = 195, kBodyWidth = kRight - kLeft;
constexpr double kHeaderTop = 10, kBodyTop = 20, kBodyBottom = 279, kFooterTop = 283;
constexpr double kPad = 1.2;  // a cell's text from its column edge

constexpr std::string_view kFace = "宋体";
enum Font { kBody, kBold, kTitle, kSmall, kSmallBold, kTiny };
constexpr double kPoints[] = {10.5, 10.5, 16, 8, 8, 6.5};

constexpr COLORREF kPaperColour = RGB(255, 255, 255);
constexpr COLORREF kInk = RGB(0, 0, 0);

std::string Number(double value) { return std::string(FormatFieldNumber(value, kDoubleFieldPrecision).view()); }
std::string Number(float value) { return std::string(FormatFieldNumber(value, kSingleFieldPrecision).view()); }

// Every digit of a single's value: what the diameter field holds.
std::string ExactDecimal(float value) {
  if (!std::isfinite(value)) return Number(value);
  char buffer[256];
  const auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value), std::chars_format::fixed, 160);
  if (error != std::errc()) return Number(value);
  std::string text(buffer, end);
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

std::string Replaced(std::string text, std::string_view mark, std::string_view by) {
  if (const std::size_t at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), by);
  return text;
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1)
    parts.push_back(text.substr(start, at - start));
  parts.push_back(text.substr(start));
  return parts;
}

// The length of the code page 936 character that starts at `text[at]`.
std::size_t CharacterLength(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  return lead >= 0x81 && lead <= 0xFE && at + 1 < text.size() ? 2 : 1;
}

// The width of `text` in a Song face of `points`, in millimetres (see AddWrapped).
double TextWidth(std::string_view text, double points) {
  const double em = points * 25.4 / 72;
  double width = 0;
  for (std::size_t at = 0; at < text.size(); at += CharacterLength(text, at))
    width += CharacterLength(text, at) == 2 ? em : em / 2;
  return width;
}

CFont FontOf(const SheetPage& page, int font) {
  const int height = static_cast<int>(std::lround(kPoints[font] / 72 * page.unitsPerInchY));
  return CFont(height, font == kBold || font == kTitle || font == kSmallBold ? FW_BOLD : FW_NORMAL, kFace);
}

using Line = SheetLayout::Line;
using Cell = SheetLayout::Cell;

Line Text(double height, int font, std::string text, double x = 0, UINT align = TA_LEFT) {
  return {.height = height, .font = font, .cells = {{x, align, std::move(text)}}};
}

Line Heading(UINT id) {
  Line line = Text(9, kBold, LoadedString(id));
  line.keepWithNext = true;
  return line;
}

struct Column {
  double width;  // mm
  UINT align;    // of its cells
};

// A table row: cells in columns from the body's left edge, a number at its right, a text at its left.
Line Row(const std::vector<Column>& columns, std::vector<std::string> texts, int font, int heading) {
  Line line{.height = font == kTiny                          ? 4.5
                      : font == kSmall || font == kSmallBold ? 5.0
                                                             : 7.0,
            .font = font,
            .heading = heading};
  double left = 0;
  line.grid.push_back(left);
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const double right = left + columns[i].width;
    const UINT align = columns[i].align;
    const double x = align == TA_RIGHT ? right - kPad : align == TA_CENTER ? (left + right) / 2 : left + kPad;
    if (i < texts.size()) line.cells.push_back({x, align, std::move(texts[i]), columns[i].width - 2 * kPad});
    line.grid.push_back(right);
    left = right;
  }
  return line;
}

// A table: its heading row, then its rows, each knowing where its heading is.
void AddTable(std::vector<Line>& lines, const std::vector<Column>& columns, std::vector<std::string> heading,
              const std::vector<std::vector<std::string>>& rows, int font, int headingFont) {
  std::vector<Column> headingColumns = columns;
  for (Column& column : headingColumns) column.align = TA_CENTER;
  const int at = static_cast<int>(lines.size());
  Line head = Row(headingColumns, std::move(heading), headingFont, -1);
  head.keepWithNext = true;
  lines.push_back(std::move(head));
  for (const std::vector<std::string>& row : rows) lines.push_back(Row(columns, row, font, at));
}

// A long text cut into lines that fit the body's width, at character
// boundaries. Song faces draw a two-byte character an em wide and an ASCII one
// half of that, so the widths are known without a device and the lines break
// alike on every host.
void AddWrapped(std::vector<Line>& lines, const std::string& text, int font) {
  const double em = kPoints[font] * 25.4 / 72;
  // Closing marks stay with the character before them, as Chinese typesetting keeps them.
  static const std::vector<std::string> closing = {Utf8ToCp936("）"), Utf8ToCp936("。"), Utf8ToCp936("，"),
                                                   Utf8ToCp936("；"), Utf8ToCp936("："), Utf8ToCp936("、")};
  std::vector<std::string> characters;
  for (std::size_t at = 0; at < text.size(); at += CharacterLength(text, at))
    characters.push_back(text.substr(at, CharacterLength(text, at)));
  const auto width = [&](const std::string& c) { return c.size() == 2 ? em : em / 2; };
  std::size_t start = 0;
  while (start < characters.size()) {
    std::size_t end = start;
    double used = 0;
    while (end < characters.size() && (end == start || used + width(characters[end]) <= kBodyWidth))
      used += width(characters[end++]);
    // A line that would start with a closing mark takes the character before it along.
    while (end < characters.size() && end > start + 1 &&
           std::find(closing.begin(), closing.end(), characters[end]) != closing.end())
      --end;
    std::string line;
    for (std::size_t i = start; i < end; ++i) line += characters[i];
    lines.push_back(Text(6, font, line));
    start = end;
  }
}

std::string Formula() {
  return Replaced(Replaced(LoadedString(IDS_SHEET_FORMULA), "%1", Number(kCoefficient)), "%2", Number(kExponent));
}

void AddFormula(std::vector<Line>& lines, const std::string& formula) {
  lines.push_back(Heading(IDS_SHEET_FORMULA_HEADING));
  lines.push_back(Text(8, kBody, formula.empty() ? Formula() : formula, 8));
  AddWrapped(lines, LoadedString(IDS_SHEET_FORMULA_LEGEND), kBody);
  if (formula.empty())
    AddWrapped(lines, Replaced(LoadedString(IDS_SHEET_FORMULA_NOTE), "%1", Number(kExponent)), kBody);
}

// Label and value in two columns, as a table of its own.
void AddValues(std::vector<Line>& lines, const std::vector<std::pair<UINT, std::string>>& values) {
  const std::vector<Column> columns = {{80, TA_LEFT}, {95, TA_RIGHT}};
  for (const auto& [label, value] : values) lines.push_back(Row(columns, {LoadedString(label), value}, kBody, -1));
}

void AddSignatures(std::vector<Line>& lines, const SheetTitle& title) {
  lines.push_back({.height = 10, .font = kBody});
  const std::vector<std::string> roles = Split(LoadedString(IDS_SHEET_SIGNATURES), '|');
  Line line{.height = 10, .font = kBody};
  for (std::size_t i = 0; i < roles.size(); ++i)
    line.cells.push_back({static_cast<double>(i) * kBodyWidth / 3, TA_LEFT, roles[i] + (i == 0 ? title.engineer : "")});
  lines.push_back(std::move(line));
}

void AddSection(std::vector<Line>& lines, const SectionSheet& s) {
  AddFormula(lines, {});

  lines.push_back(Heading(IDS_SHEET_INPUT_HEADING));
  const std::vector<Column> inputs = {{60, TA_LEFT}, {50, TA_RIGHT}, {65, TA_RIGHT}};
  AddTable(lines, inputs,
           {LoadedString(IDS_SHEET_COLUMN_QUANTITY), LoadedString(IDS_SHEET_COLUMN_TYPED),
            LoadedString(IDS_SHEET_COLUMN_HELD)},
           {{LoadedString(IDS_SHEET_LENGTH), Number(s.length), Number(s.length)},
            {LoadedString(IDS_SHEET_MANNING_N), Number(s.manningN), Number(s.manningN)},
            {LoadedString(IDS_SHEET_DIAMETER), s.diameterTyped, ExactDecimal(s.diameter)},
            {LoadedString(IDS_SHEET_FLOW), Number(s.flowRate), Number(s.flowRate)}},
           kBody, kBold);

  // The steps in the order ComputePressureDrop takes them, each rounded to a double.
  const double t1 = kCoefficient * s.manningN;
  const double t2 = t1 * s.manningN;
  const double t3 = s.flowRate * s.flowRate;
  const double t4 = t3 / kLitresPerCubicMetreSquared;
  const double t5 = t2 * t4;
  const double t6 = t5 * s.length;
  const double t7 = DiameterPower(s.diameter);
  const double stepped = t6 / t7;
  const double h = ComputePressureDrop(s.length, s.manningN, s.diameter, s.flowRate);
  const std::string k = Number(kCoefficient), e = Number(kExponent);
  lines.push_back(Heading(IDS_SHEET_STEPS_HEADING));
  const std::vector<Column> steps = {{12, TA_CENTER}, {78, TA_LEFT}, {85, TA_RIGHT}};
  AddTable(lines, steps, {"", "", ""},
           {{"1", Utf8ToCp936("t1 = " + k + " × n"), Number(t1)},
            {"2", Utf8ToCp936("t2 = t1 × n"), Number(t2)},
            {"3", Utf8ToCp936("t3 = Q × Q"), Number(t3)},
            {"4", Utf8ToCp936("t4 = t3 ÷ 10^6"), Number(t4)},
            {"5", Utf8ToCp936("t5 = t2 × t4"), Number(t5)},
            {"6", Utf8ToCp936("t6 = t5 × L"), Number(t6)},
            {"7", "t7 = D^" + e, Number(t7)},
            {"8", Utf8ToCp936("h = t6 ÷ t7"), Number(h)}},
           kBody, kBold);
  lines.erase(lines.end() - 9);  // the steps need no heading row
  for (auto it = lines.end() - 8; it != lines.end(); ++it) it->heading = -1;
  // Outside the normal range the program takes the same steps with a wider exponent.
  if (std::bit_cast<std::uint64_t>(stepped) == std::bit_cast<std::uint64_t>(h))
    AddWrapped(lines, LoadedString(IDS_SHEET_STEPS_NOTE), kBody);

  lines.push_back(Heading(IDS_SHEET_RESULT_HEADING));
  AddValues(lines, {{IDS_SHEET_HEAD_LOSS, Number(h)},
                    {IDS_SHEET_GRADIENT, Number(HydraulicGradient(s.length, h))},
                    {IDS_SHEET_VELOCITY, Number(FlowVelocity(s.diameter, s.flowRate))}});
}

void AddSizing(std::vector<Line>& lines, const SizingSheet& s) {
  AddFormula(lines, s.formula);
  lines.push_back(Heading(IDS_SHEET_INPUT_HEADING));
  const std::string coefficient = s.coefficientLabel.empty() ? LoadedString(IDS_SHEET_MANNING_N) : s.coefficientLabel;
  const std::vector<Column> values = {{80, TA_LEFT}, {95, TA_RIGHT}};
  lines.push_back(Row(values, {LoadedString(IDS_SHEET_LENGTH), Number(s.section.length)}, kBody, -1));
  lines.push_back(Row(values, {coefficient, Number(s.section.manningN)}, kBody, -1));
  AddValues(lines, {{IDS_SHEET_FLOW, Number(s.section.flowRate)}, {IDS_SHEET_LIMIT, Number(s.section.headLossLimit)}});
  lines.push_back(Text(7, kBody, LoadedString(IDS_SHEET_SERIES) + s.series));

  lines.push_back(Heading(IDS_SHEET_SIZES_HEADING));
  const std::vector<Column> columns = {{18, TA_RIGHT}, {24, TA_RIGHT}, {38, TA_RIGHT},
                                       {38, TA_RIGHT}, {38, TA_RIGHT}, {19, TA_CENTER}};
  std::vector<std::vector<std::string>> rows;
  for (const SizingSheetRow& row : s.rows)
    rows.push_back({row.size, Number(row.diameter), Number(row.headLoss), Number(row.gradient), Number(row.velocity),
                    row.verdict});
  const std::size_t first = lines.size();
  AddTable(lines, columns,
           {LoadedString(IDS_SIZE_COLUMN_DN), LoadedString(IDS_SIZE_COLUMN_DIAMETER),
            LoadedString(IDS_SIZE_COLUMN_HEAD_LOSS), LoadedString(IDS_SIZE_COLUMN_GRADIENT),
            LoadedString(IDS_SIZE_COLUMN_VELOCITY), LoadedString(IDS_SHEET_VERDICT)},
           rows, kSmall, kSmallBold);
  // The chosen size stands out in bold.
  if (s.chosen && *s.chosen < s.rows.size()) lines[first + 1 + *s.chosen].font = kSmallBold;

  const bool chosen = s.chosen && *s.chosen < s.rows.size();
  lines.push_back({.height = 4, .font = kBody});
  AddValues(lines, {{IDS_SHEET_CHOSEN, chosen ? s.chosenName : LoadedString(IDS_SHEET_NONE_CHOSEN)},
                    {IDS_SHEET_SMALLEST, s.smallestDiameter}});
  if (chosen) {
    lines.push_back(Heading(IDS_SHEET_CURVE_HEADING));
    lines.push_back({.height = 85, .font = kSmall, .curve = true});
  }
}

void AddTableSheet(std::vector<Line>& lines, const TableSheet& s) {
  AddFormula(lines, s.formula);
  lines.push_back(Heading(IDS_SHEET_ROWS_HEADING));
  // Ten columns across the page: the table's texts in the smallest of the sheet's faces.
  const std::vector<Column> columns = {{14, TA_LEFT},  {15, TA_RIGHT}, {18, TA_LEFT},  {14, TA_RIGHT}, {10, TA_RIGHT},
                                       {14, TA_RIGHT}, {22, TA_RIGHT}, {22, TA_RIGHT}, {23, TA_RIGHT}, {23, TA_RIGHT}};
  std::vector<std::vector<std::string>> rows;
  for (const TableSheetRow& row : s.rows)
    rows.push_back({row.section, row.flow, row.pipe, row.length, row.manningN, row.bore, row.velocity, row.gradient,
                    row.frictionLoss, row.frictionSum});
  AddTable(lines, columns,
           {LoadedString(IDS_SHEET_COLUMN_SECTION), Utf8ToCp936("Q（L/s）"), LoadedString(IDS_SHEET_COLUMN_PIPE),
            Utf8ToCp936("L（m）"), "n", LoadedString(IDS_SHEET_COLUMN_BORE), LoadedString(IDS_SIZE_COLUMN_VELOCITY),
            LoadedString(IDS_SIZE_COLUMN_GRADIENT), LoadedString(IDS_SHEET_COLUMN_FRICTION),
            LoadedString(IDS_SHEET_COLUMN_FRICTION_SUM)},
           rows, kTiny, kTiny);
  lines.push_back(Heading(IDS_SHEET_TOTALS_HEADING));
  const TableSheetTotals& t = s.totals;
  AddValues(lines, {{IDS_SHEET_SUM_HEAD_LOSS, t.frictionSum},
                    {IDS_SHEET_LOCAL_SHARE, t.localShare},
                    {IDS_SHEET_LOCAL_LOSS, t.localLoss},
                    {IDS_SHEET_TOTAL_LOSS, t.totalLoss},
                    {IDS_SHEET_START_ELEVATION, t.sourceLevel},
                    {IDS_SHEET_END_ELEVATION, t.endLevel},
                    {IDS_SHEET_RESIDUAL_HEAD, t.residualHead},
                    {IDS_SHEET_REQUIRED_HEAD, t.sourceHead}});
}

UINT TitleId(const SheetBody& body) {
  switch (body.index()) {
    case 0: return IDS_SHEET_SECTION_TITLE;
    case 1: return IDS_SHEET_SIZING_TITLE;
    default: return IDS_SHEET_TABLE_TITLE;
  }
}

}  // namespace

SheetPage SheetPage::Of(const CPrintDC& dc) {
  return {dc.GetDeviceCaps(LOGPIXELSX), dc.GetDeviceCaps(LOGPIXELSY), dc.GetDeviceCaps(PHYSICALOFFSETX),
          dc.GetDeviceCaps(PHYSICALOFFSETY)};
}

int SheetPage::X(double mm) const { return Across(mm) - offsetX; }
int SheetPage::Y(double mm) const { return Down(mm) - offsetY; }
int SheetPage::Across(double mm) const { return static_cast<int>(std::lround(mm / 25.4 * unitsPerInchX)); }
int SheetPage::Down(double mm) const { return static_cast<int>(std::lround(mm / 25.4 * unitsPerInchY)); }

SheetLayout::SheetLayout(const SheetPage& page, const CalculationSheet& sheet)
    : m_page(page), m_sheet(sheet), m_titleId(TitleId(sheet.body)) {
  // The title block.
  m_lines.push_back(Text(14, kTitle, LoadedString(m_titleId), kBodyWidth / 2, TA_CENTER));
  Line names{.height = 8, .font = kBody};
  names.cells.push_back({0, TA_LEFT, LoadedString(IDS_SHEET_PROJECT) + sheet.title.project});
  names.cells.push_back({kBodyWidth * 0.55, TA_LEFT, LoadedString(IDS_SHEET_ENGINEER) + sheet.title.engineer});
  names.cells.push_back({kBodyWidth, TA_RIGHT, LoadedString(IDS_SHEET_DATE) + sheet.title.date});
  m_lines.push_back(std::move(names));
  m_lines.push_back({.height = 4, .font = kBody});

  if (const auto* section = std::get_if<SectionSheet>(&sheet.body)) AddSection(m_lines, *section);
  if (const auto* sizing = std::get_if<SizingSheet>(&sheet.body)) AddSizing(m_lines, *sizing);
  if (const auto* table = std::get_if<TableSheet>(&sheet.body)) AddTableSheet(m_lines, *table);
  AddSignatures(m_lines, sheet.title);

  // Pages: a line that does not fit starts the next, a heading goes with the
  // line after it, and a table's rows continue under their heading again.
  const double room = kBodyBottom - kBodyTop;
  m_pages.emplace_back();
  double used = 0;
  for (int i = 0; i < static_cast<int>(m_lines.size()); ++i) {
    const Line& line = m_lines[static_cast<std::size_t>(i)];
    double needed = line.height;
    if (line.keepWithNext && i + 1 < static_cast<int>(m_lines.size()))
      needed += m_lines[static_cast<std::size_t>(i) + 1].height;
    if (used + needed > room && !m_pages.back().empty()) {
      m_pages.emplace_back();
      used = 0;
      if (line.heading >= 0) {
        m_pages.back().push_back(line.heading);
        used += m_lines[static_cast<std::size_t>(line.heading)].height;
      }
    }
    m_pages.back().push_back(i);
    used += line.height;
  }
}

std::string SheetLayout::DocumentTitle() const {
  const std::string title = LoadedString(m_titleId);
  return m_sheet.title.project.empty() ? title : m_sheet.title.project + " " + title;
}

void SheetLayout::DrawLine(CDC& dc, const Line& line, double top) const {
  const int y = m_page.Y(top), bottom = m_page.Y(top + line.height);
  if (line.curve) {
    const auto* sizing = std::get_if<SizingSheet>(&m_sheet.body);
    PaintContext* context = dc.GetPaintContext();
    if (sizing == nullptr || !sizing->chosen || *sizing->chosen >= sizing->rows.size() || context == nullptr) return;
    // Laid out in pixels at 96 an inch, as the sizing window draws it, and scaled to the page.
    ScaledPainting scaled(*context, m_page.unitsPerInchX, 96, {m_page.X(kLeft), y});
    CDC curve(&scaled);
    CFont font(12, FW_NORMAL, kFace);  // 9 points at 96 an inch
    curve.SelectObject(&font);
    const int width = static_cast<int>(std::lround(kBodyWidth / 25.4 * 96));
    const int height = static_cast<int>(std::lround((line.height - 2) / 25.4 * 96));
    DrawHeadLossCurve(curve, {0, 0, width, height}, sizing->section, sizing->rows[*sizing->chosen].diameter,
                      sizing->chosenName);
    CFont restored = FontOf(m_page, line.font);
    dc.SelectObject(&restored);
    return;
  }
  CFont font = FontOf(m_page, line.font);
  dc.SelectObject(&font);
  CPen pen(PS_SOLID, std::max(1, m_page.Across(0.2)), kInk);
  CPen* previous = dc.SelectObject(&pen);
  if (!line.grid.empty()) {
    const int left = m_page.X(kLeft + line.grid.front()), right = m_page.X(kLeft + line.grid.back());
    dc.MoveTo(left, y);
    dc.LineTo(right, y);
    dc.MoveTo(left, bottom);
    dc.LineTo(right, bottom);
    for (const double edge : line.grid) {
      dc.MoveTo(m_page.X(kLeft + edge), y);
      dc.LineTo(m_page.X(kLeft + edge), bottom);
    }
  }
  dc.SelectObject(previous);
  // Texts centred in the line: the font's em and a fifth for its cell.
  const double em = kPoints[line.font] * 25.4 / 72;
  const int textTop = m_page.Y(top + (line.height - 1.2 * em) / 2);
  dc.SetTextColor(kInk);
  for (const Cell& cell : line.cells) {
    dc.SetTextAlign(cell.align | TA_TOP);
    // A text wider than its cell is drawn smaller, on the same middle line, rather than over its neighbour.
    const double wide = TextWidth(cell.text, kPoints[line.font]);
    if (cell.width > 0 && wide > cell.width) {
      const double scale = cell.width / wide;
      CFont narrower(std::max(1, static_cast<int>(font.Height() * scale)), font.Weight(), kFace);
      dc.SelectObject(&narrower);
      dc.TextOut(m_page.X(kLeft + cell.x), m_page.Y(top + (line.height - 1.2 * em * scale) / 2), cell.text);
      dc.SelectObject(&font);
    } else {
      dc.TextOut(m_page.X(kLeft + cell.x), textTop, cell.text);
    }
  }
}

void SheetLayout::DrawPage(CDC& dc, int index) const {
  if (index < 0 || index >= PageCount()) return;
  dc.FillSolidRect({m_page.X(0), m_page.Y(0), m_page.X(kPaperWidth), m_page.Y(kPaperHeight)}, kPaperColour);

  // The running header and footer: project and title, then the program, the page and the date.
  Line header{.height = 6, .font = kSmall};
  header.cells.push_back({0, TA_LEFT, LoadedString(IDS_SHEET_PROJECT) + m_sheet.title.project});
  header.cells.push_back({kBodyWidth, TA_RIGHT, LoadedString(m_titleId)});
  DrawLine(dc, header, kHeaderTop);
  const std::string page = Replaced(Replaced(LoadedString(IDS_SHEET_PAGE), "%1", std::to_string(index + 1)), "%2",
                                    std::to_string(PageCount()));
  Line footer{.height = 6, .font = kSmall};
  footer.cells.push_back({0, TA_LEFT, LoadedString(IDS_SHEET_PROGRAM)});
  footer.cells.push_back({kBodyWidth / 2, TA_CENTER, page});
  footer.cells.push_back({kBodyWidth, TA_RIGHT, LoadedString(IDS_SHEET_DATE) + m_sheet.title.date});
  DrawLine(dc, footer, kFooterTop);
  CPen rule(PS_SOLID, std::max(1, m_page.Across(0.3)), kInk);
  CPen* previous = dc.SelectObject(&rule);
  dc.MoveTo(m_page.X(kLeft), m_page.Y(kHeaderTop + 6));
  dc.LineTo(m_page.X(kRight), m_page.Y(kHeaderTop + 6));
  dc.MoveTo(m_page.X(kLeft), m_page.Y(kFooterTop));
  dc.LineTo(m_page.X(kRight), m_page.Y(kFooterTop));
  dc.SelectObject(previous);

  double top = kBodyTop;
  for (const int i : m_pages[static_cast<std::size_t>(index)]) {
    const Line& line = m_lines[static_cast<std::size_t>(i)];
    DrawLine(dc, line, top);
    top += line.height;
  }
}

bool PrintCalculationSheet(CPrintDC& dc, const CalculationSheet& sheet, int fromPage, int toPage) {
  const SheetPage page = SheetPage::Of(dc);
  if (page.unitsPerInchX <= 0 || page.unitsPerInchY <= 0) return false;
  const SheetLayout layout(page, sheet);
  if (dc.StartDoc(layout.DocumentTitle(), sheet.title.engineer) <= 0) return false;
  const int first = std::clamp(fromPage, 1, layout.PageCount()), last = std::clamp(toPage, first, layout.PageCount());
  for (int i = first; i <= last; ++i) {
    if (dc.StartPage() <= 0) return dc.AbortDoc(), false;
    layout.DrawPage(dc, i - 1);
    if (dc.EndPage() <= 0) return dc.AbortDoc(), false;
  }
  return dc.EndDoc() > 0;
}
