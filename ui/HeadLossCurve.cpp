#include "ui/HeadLossCurve.h"

#include "calc/ComputePressureDrop.h"
#include "form/FormatFieldNumber.h"
#include "res/ResourceIds.h"
#include "ui/AxisScale.h"
#include "ui/LoadedString.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr COLORREF kPaper = RGB(255, 255, 255);
constexpr COLORREF kInk = RGB(0, 0, 0);
constexpr COLORREF kGrid = RGB(224, 224, 224);
constexpr COLORREF kCurve = RGB(0, 84, 166);
constexpr COLORREF kLimit = RGB(192, 0, 0);
constexpr COLORREF kMark = RGB(96, 96, 96);

// Points of the curve: enough that its bend shows no corners at this size.
constexpr int kSegments = 64;
constexpr int kAxisSteps = 4;
// The limit line stays below the top of the picture, clear of the labels there.
constexpr double kLimitHeadroom = 1.25;
constexpr int kGap = 4;  // pixels between a line and its text

// Tick and value labels: short, in the fields' number form, whatever the locale.
std::string Label(double value) { return std::string(FormatFieldNumber(value, 6).view()); }

int Pixel(double value) { return static_cast<int>(std::lround(value)); }

struct Segment {
  CPoint from, to;
};

// Whether `segment` runs through a pixel of `box`: the stretch of the segment
// between each pair of edges, cut down in turn.
bool Crosses(const Segment& segment, const CRect& box) {
  double enter = 0.0, leave = 1.0;
  const auto clip = [&](double from, double to, double low, double high) {
    const double run = to - from;
    if (run == 0) return low <= from && from <= high;
    double t0 = (low - from) / run, t1 = (high - from) / run;
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
    return enter <= leave;
  };
  return clip(segment.from.x, segment.to.x, box.left, box.right - 1) &&
         clip(segment.from.y, segment.to.y, box.top, box.bottom - 1);
}

bool Overlap(const CRect& a, const CRect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// A text's pixels and one more around them, for the curve's pen two wide.
CRect Clearing(const CRect& r) { return CRect{r.left - 1, r.top - 1, r.right + 1, r.bottom + 1}; }

// What a label in the plot must keep clear of, and the first clear place of
// those it may take.
struct LabelPlaces {
  CRect plot;
  std::vector<Segment> lines{};
  std::vector<CRect> marks{};

  bool IsClear(const CRect& box) const {
    const CRect around = Clearing(box);
    if (around.left < plot.left || around.top < plot.top || around.right > plot.right || around.bottom > plot.bottom)
      return false;
    for (const Segment& line : lines)
      if (Crosses(line, around)) return false;
    for (const CRect& mark : marks)
      if (Overlap(mark, around)) return false;
    return true;
  }

  // The first of `tries` (top left corners) where a text of `size` lies clear;
  // when none does, `otherwise`, on paper laid over what runs there.
  CRect Place(CDC& dc, const CSize& size, const std::vector<CPoint>& tries, const CPoint& otherwise) const {
    const auto box = [&](const CPoint& p) { return CRect{p.x, p.y, p.x + size.cx, p.y + size.cy}; };
    for (const CPoint& p : tries)
      if (IsClear(box(p))) return box(p);
    const CRect place = box(otherwise);
    dc.FillSolidRect(Clearing(place), kPaper);
    return place;
  }
};

void Frame(CDC& dc, const CRect& area) {
  CPen pen(PS_SOLID, 1, kGrid);
  CPen* previous = dc.SelectObject(&pen);
  const std::array<CPoint, 5> edge = {{{area.left, area.top},
                                       {area.right - 1, area.top},
                                       {area.right - 1, area.bottom - 1},
                                       {area.left, area.bottom - 1},
                                       {area.left, area.top}}};
  dc.Polyline(edge.data(), static_cast<int>(edge.size()));
  dc.SelectObject(previous);
}

}  // namespace

double SectionHeadLoss(const SizingSection& section, float D, double Q) {
  // The calculator's formula through its own function, bit for bit as before.
  if (section.formula == Formula::kKorvale) return ComputePressureDrop(section.length, section.manningN, D, Q);
  return FormulaHeadLoss(section.formula, section.manningN, section.length, D, Q);
}

void DrawCurveNote(CDC& dc, const CRect& area, UINT textId) {
  dc.FillSolidRect(area, kPaper);
  Frame(dc, area);
  const std::string text = LoadedString(textId);
  const CSize extent = dc.GetTextExtent(text);
  dc.SetTextColor(kMark);
  dc.SetTextAlign(TA_CENTER | TA_TOP);
  dc.TextOut((area.left + area.right) / 2, (area.top + area.bottom - extent.cy) / 2, text);
}

bool DrawHeadLossCurve(CDC& dc, const CRect& area, const SizingSection& section, float diameter,
                       std::string_view sizeName) {
  const auto headLoss = [&](double flow) { return SectionHeadLoss(section, diameter, flow); };
  const double lastFlow = 2.0 * section.flowRate;
  const double lastHeadLoss = headLoss(lastFlow);
  const std::optional<AxisScale> flowAxis = ChooseAxisScaleInRange(lastFlow, kAxisSteps);
  // The curve and the limit line both inside the picture. A head loss that is
  // not a number, or below zero (a negative length), has no place on the axis;
  // a negative or infinite limit is left out of the picture, and the room above
  // a finite one ends at the largest double.
  const bool drawLimit = section.headLossLimit >= 0 && section.headLossLimit <= DBL_MAX;
  const double limitTop = drawLimit ? std::min(kLimitHeadroom * section.headLossLimit, DBL_MAX) : 0.0;
  const std::optional<AxisScale> headAxis = std::isnan(lastHeadLoss) || lastHeadLoss < 0
                                                ? std::nullopt
                                                : ChooseAxisScaleInRange(std::max(lastHeadLoss, limitTop), kAxisSteps);
  if (!flowAxis || !headAxis) {
    DrawCurveNote(dc, area, IDS_CURVE_NOT_DRAWABLE);
    return false;
  }

  const int lineHeight = dc.GetTextExtent("0").cy;
  int headLabelWidth = 0;
  for (int k = 0; k <= headAxis->steps; ++k)
    headLabelWidth = std::max(headLabelWidth, dc.GetTextExtent(Label(k * headAxis->step)).cx);
  const int lastFlowLabelWidth = dc.GetTextExtent(Label(flowAxis->end)).cx;
  const CRect plot{area.left + kGap + headLabelWidth + kGap, area.top + kGap + lineHeight + kGap,
                   area.right - kGap - lastFlowLabelWidth / 2, area.bottom - 2 * (kGap + lineHeight) - kGap};
  const auto x = [&](double flow) { return plot.left + Pixel(flow / flowAxis->end * plot.Width()); };
  const auto y = [&](double head) { return plot.bottom - Pixel(head / headAxis->end * plot.Height()); };

  dc.FillSolidRect(area, kPaper);
  Frame(dc, area);

  // The grid at every tick, then the two axes over it.
  CPen grid(PS_SOLID, 1, kGrid);
  CPen* previous = dc.SelectObject(&grid);
  for (int k = 1; k <= flowAxis->steps; ++k) {
    dc.MoveTo(x(k * flowAxis->step), plot.top);
    dc.LineTo(x(k * flowAxis->step), plot.bottom);
  }
  for (int k = 1; k <= headAxis->steps; ++k) {
    dc.MoveTo(plot.left, y(k * headAxis->step));
    dc.LineTo(plot.right, y(k * headAxis->step));
  }
  CPen ink(PS_SOLID, 1, kInk);
  dc.SelectObject(&ink);
  dc.MoveTo(plot.left, plot.top);
  dc.LineTo(plot.left, plot.bottom);
  dc.LineTo(plot.right, plot.bottom);

  dc.SetTextColor(kInk);
  dc.SetTextAlign(TA_CENTER | TA_TOP);
  for (int k = 0; k <= flowAxis->steps; ++k)
    dc.TextOut(x(k * flowAxis->step), plot.bottom + kGap, Label(k * flowAxis->step));
  dc.SetTextAlign(TA_RIGHT | TA_TOP);
  for (int k = 0; k <= headAxis->steps; ++k)
    dc.TextOut(plot.left - kGap, y(k * headAxis->step) - lineHeight / 2, Label(k * headAxis->step));
  // The units: h above its axis, Q under the flow labels at the right, the size at the top right.
  dc.SetTextAlign(TA_LEFT | TA_TOP);
  dc.TextOut(area.left + kGap, area.top + kGap, LoadedString(IDS_CURVE_HEAD_LOSS_AXIS));
  dc.SetTextAlign(TA_RIGHT | TA_TOP);
  dc.TextOut(plot.right, plot.bottom + kGap + lineHeight + kGap, LoadedString(IDS_CURVE_FLOW_AXIS));
  dc.TextOut(plot.right, area.top + kGap, sizeName);

  // The allowed head loss.
  CPen limit(PS_DASH, 1, kLimit);
  if (drawLimit) {
    const int limitY = y(section.headLossLimit);
    dc.SelectObject(&limit);
    dc.MoveTo(plot.left, limitY);
    dc.LineTo(plot.right, limitY);
  }

  // The curve.
  std::array<CPoint, kSegments + 1> curve;
  for (int i = 0; i <= kSegments; ++i) {
    // The fraction first: twice a flow near the largest double times i overflows.
    const double flow = lastFlow * (static_cast<double>(i) / kSegments);
    curve[static_cast<std::size_t>(i)] = {x(flow), y(headLoss(flow))};
  }
  CPen line(PS_SOLID, 2, kCurve);
  dc.SelectObject(&line);
  dc.Polyline(curve.data(), static_cast<int>(curve.size()));

  // The section's own flow: down to its axis, and its head loss on the curve.
  const double headAtFlow = headLoss(section.flowRate);
  const CPoint at{x(section.flowRate), y(headAtFlow)};
  CPen mark(PS_DOT, 1, kMark);
  dc.SelectObject(&mark);
  dc.MoveTo(at.x, plot.bottom);
  dc.LineTo(at.x, at.y);
  const CRect markBox{at.x - 3, at.y - 3, at.x + 4, at.y + 4};
  dc.FillSolidRect(markBox, kCurve);

  // Every label in the plot is placed by one test: where no line or mark drawn
  // so far, and no label placed before it, runs through it.
  LabelPlaces places{plot};
  for (std::size_t i = 1; i < curve.size(); ++i) places.lines.push_back({curve[i - 1], curve[i]});
  places.lines.push_back({{plot.left, plot.top}, {plot.left, plot.bottom}});
  places.lines.push_back({{plot.left, plot.bottom}, {plot.right, plot.bottom}});
  places.lines.push_back({{at.x, plot.bottom}, at});
  places.marks.push_back(markBox);
  const int limitY = drawLimit ? y(section.headLossLimit) : 0;
  if (drawLimit) places.lines.push_back({{plot.left, limitY}, {plot.right, limitY}});

  // The head loss at the flow: beside its mark, above the curve on the left
  // or below it on the right, else just above or below the limit line.
  const std::string headAtFlowText = Label(headAtFlow);
  const CSize headAtFlowSize = dc.GetTextExtent(headAtFlowText);
  {
    const int left = at.x - kGap - headAtFlowSize.cx, right = at.x + kGap;
    const int above = at.y - kGap - headAtFlowSize.cy, below = at.y + kGap;
    std::vector<CPoint> tries = {{left, above}, {right, below}, {right, above}, {left, below}};
    if (drawLimit)
      for (const int top : {limitY - 1 - headAtFlowSize.cy, limitY + 2})
        for (const int l : {left, right}) tries.push_back({l, top});
    const CRect place = places.Place(dc, headAtFlowSize, tries, tries.front());
    dc.SetTextColor(kCurve);
    dc.SetTextAlign(TA_LEFT | TA_TOP);
    dc.TextOut(place.left, place.top, headAtFlowText);
    places.marks.push_back(place);
  }

  // The limit's label, last: just above or below its own line, which may run beside it.
  if (drawLimit) {
    places.lines.pop_back();
    const std::string text = LoadedString(IDS_CURVE_LIMIT) + " " + Label(section.headLossLimit);
    const CSize size = dc.GetTextExtent(text);
    const int above = limitY - 1 - size.cy, below = limitY + 2;
    const int first = plot.left + kGap, last = plot.right - kGap - size.cx;
    std::vector<CPoint> tries;
    for (const int top : {above, below})
      for (const int left : {first, last, (first + last) / 2, (3 * first + last) / 4, (first + 3 * last) / 4})
        tries.push_back({left, top});
    // Nowhere clear: at the left, above the line where the plot has room.
    const CRect place = places.Place(dc, size, tries, {first, above > plot.top ? above : below});
    dc.SetTextColor(kLimit);
    dc.SetTextAlign(TA_LEFT | TA_TOP);
    dc.TextOut(place.left, place.top, text);
  }

  dc.SelectObject(previous);
  return true;
}
