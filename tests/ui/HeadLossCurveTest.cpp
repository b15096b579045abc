// The curve of the selected size as the sizing window draws it, read from what
// reached the paint context in memory: its labels, the limit line, the curve
// and the mark of the section's flow, and a new picture for another row.
#include "tests/ui/SizingFixture.h"

#include "platform/CPen.h"
#include "res/StandardSizes.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

namespace {

using Shape = MemoryControlHost::Shape;

constexpr COLORREF kCurveBlue = RGB(0, 84, 166);
constexpr COLORREF kLimitRed = RGB(192, 0, 0);

class HeadLossCurveTest : public SizingTest {
protected:
  // Draws the curve control afresh and keeps what it drew.
  void Paint() {
    ASSERT_TRUE(host.PaintControl(IDC_HEAD_LOSS_CURVE));
    drawn = host.Drawn();
  }
  bool HasText(const char* utf8) const {
    return std::any_of(drawn.begin(), drawn.end(),
                       [&](const Shape& s) { return s.kind == Shape::Kind::Text && Cp936ToUtf8(s.text) == utf8; });
  }
  // The first line drawn with a pen of this style and colour.
  std::optional<Shape> LineOf(int style, COLORREF colour) const {
    for (const Shape& s : drawn)
      if (s.kind == Shape::Kind::Line && s.pen.Style() == style && s.pen.Colour() == colour) return s;
    return std::nullopt;
  }
  std::optional<Shape> Curve() const { return LineOf(PS_SOLID, kCurveBlue); }

  std::vector<Shape> drawn;
};

TEST_F(HeadLossCurveTest, BeforeChoosingItSaysWhatToDo) {
  Paint();
  EXPECT_TRUE(HasText("填写参数后按“选择”。"));
  EXPECT_FALSE(Curve());
}

TEST_F(HeadLossCurveTest, TheSelectedSizesCurveWithTheLimitAndTheSectionsFlow) {
  Choose("3");
  Paint();
  EXPECT_TRUE(HasText("Q（L/s）"));
  EXPECT_TRUE(HasText("h（m）"));
  EXPECT_TRUE(HasText("DN 500"));
  EXPECT_TRUE(HasText("允许值 3"));
  EXPECT_TRUE(HasText("2.9074"));  // the head loss at the section's flow
  EXPECT_TRUE(HasText("400"));     // twice the flow, at the end of its axis

  const std::optional<Shape> curve = Curve();
  ASSERT_TRUE(curve);
  ASSERT_EQ(curve->points.size(), 65u);
  // From no flow and no loss at the origin, rising to the right.
  for (std::size_t i = 1; i < curve->points.size(); ++i) {
    EXPECT_GT(curve->points[i].x, curve->points[i - 1].x);
    EXPECT_LE(curve->points[i].y, curve->points[i - 1].y);
  }
  const CPoint origin = curve->points.front();
  const CPoint atFlow = curve->points[32];  // halfway to twice the flow
  const CPoint atTwice = curve->points.back();

  // The limit: a dashed level line across the plot, not below the 2.9 m at
  // the section's flow (less than a pixel apart here) and below the four times
  // that at twice the flow.
  const std::optional<Shape> limit = LineOf(PS_DASH, kLimitRed);
  ASSERT_TRUE(limit);
  ASSERT_EQ(limit->points.size(), 2u);
  EXPECT_EQ(limit->points[0].y, limit->points[1].y);
  EXPECT_EQ(limit->points[0].x, origin.x);
  EXPECT_EQ(limit->points[1].x, atTwice.x);
  EXPECT_LE(limit->points[0].y, atFlow.y);
  EXPECT_GT(limit->points[0].y, atTwice.y);
  // 2.907 against 3 m: the line lies just above the flow's point, in proportion.
  const double scale = static_cast<double>(origin.y - atFlow.y) / 2.9073952879879;
  EXPECT_NEAR(origin.y - limit->points[0].y, 3.0 * scale, 1.0);

  // The section's flow: a dotted line from its axis up to the curve, and a mark there.
  const std::optional<Shape> flowLine = LineOf(PS_DOT, RGB(96, 96, 96));
  ASSERT_TRUE(flowLine);
  EXPECT_EQ(flowLine->points[0], (CPoint{atFlow.x, origin.y}));
  EXPECT_EQ(flowLine->points[1], atFlow);
  const bool marked = std::any_of(drawn.begin(), drawn.end(), [&](const Shape& s) {
    return s.kind == Shape::Kind::Fill && s.rect.left < atFlow.x && atFlow.x < s.rect.right && s.rect.top < atFlow.y &&
           atFlow.y < s.rect.bottom && s.rect.Width() < 10;
  });
  EXPECT_TRUE(marked);
}

TEST_F(HeadLossCurveTest, AnotherRowAsksForANewPictureOfItsOwnSize) {
  Choose("3");
  Paint();
  const std::vector<CPoint> dn500 = Curve()->points;
  const int asked = host.FindById(IDC_HEAD_LOSS_CURVE)->invalidateCount;
  host.Focus(IDC_SIZE_TABLE);
  host.PressDown();
  EXPECT_GT(host.FindById(IDC_HEAD_LOSS_CURVE)->invalidateCount, asked);
  Paint();
  EXPECT_TRUE(HasText("DN 600"));
  EXPECT_NE(Curve()->points, dn500);
}

TEST_F(HeadLossCurveTest, NoSelectedRowSaysSo) {
  Choose("0.001");
  Paint();
  EXPECT_TRUE(HasText("请在表中选择一个管径。"));
  EXPECT_FALSE(Curve());
}

TEST_F(HeadLossCurveTest, NoFlowHasNoCurveToDraw) {
  host.Type(IDC_SIZING_FLOW_RATE, "0");
  Choose("3");
  Paint();
  EXPECT_TRUE(HasText("该管段画不出曲线。"));
  EXPECT_FALSE(Curve());
}

// Whatever the section, every row's picture stays inside the control: a curve
// within its area, or a note.
struct Section {
  const char* name;
  const char* texts[4];  // L, n, Q, h
  friend void PrintTo(const Section& c, std::ostream* os) { *os << c.name; }
};

class HeadLossCurveBoundsTest : public HeadLossCurveTest, public testing::WithParamInterface<Section> {};

TEST_P(HeadLossCurveBoundsTest, EveryRowIsDrawnInsideTheControl) {
  const int ids[] = {IDC_SIZING_LENGTH, IDC_SIZING_MANNING_N, IDC_SIZING_FLOW_RATE, IDC_HEAD_LOSS_LIMIT};
  for (int i = 0; i < 4; ++i) host.Type(ids[i], GetParam().texts[i]);
  host.Click(IDC_CHOOSE_SIZE);
  ASSERT_TRUE(desktop.boxes.empty());
  const CRect area = host.FindById(IDC_HEAD_LOSS_CURVE)->rect;
  const auto inside = [&](CPoint p) { return p.x >= 0 && p.y >= 0 && p.x <= area.Width() && p.y <= area.Height(); };
  for (int row = 0; row < static_cast<int>(kStandardSizes.size()); ++row) {
    host.ClickRow(IDC_SIZE_TABLE, row);
    Paint();
    ASSERT_FALSE(drawn.empty());
    for (const Shape& shape : drawn) {
      for (const CPoint& p : shape.points) EXPECT_TRUE(inside(p)) << "row " << row << ": " << p.x << "," << p.y;
      if (shape.kind == Shape::Kind::Text) {
        EXPECT_TRUE(inside(shape.at)) << "row " << row << ": " << Cp936ToUtf8(shape.text);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Sections, HeadLossCurveBoundsTest,
                         testing::Values(Section{"WorkedExample", {"1000", "0.013", "200", "3"}},
                                         Section{"Huge", {"1e308", "1e308", "1e308", "1e308"}},
                                         Section{"InfiniteLimit", {"1000", "0.013", "200", "1e400"}},
                                         Section{"NegativeLength", {"-1000", "0.013", "200", "3"}},
                                         Section{"NegativeFlow", {"1000", "0.013", "-200", "3"}},
                                         Section{"NegativeLimit", {"1000", "0.013", "200", "-3"}},
                                         Section{"AllZero", {"0", "0", "0", "0"}},
                                         Section{"TinyFlow", {"1000", "0.013", "1e-300", "0"}},
                                         Section{"LimitNearTheLargestDouble", {"1000", "0.013", "200", "1.7e308"}},
                                         Section{"FlowNearTheLargestDouble", {"1e-300", "1e-100", "8e307", "0"}}),
                         [](const testing::TestParamInfo<Section>& info) { return std::string(info.param.name); });

// A section whose head losses are all finite has its curve, however large the
// limit or the flow: what no axis can hold is left out (an infinite limit) or
// the axis ends at the largest double.
struct Drawable {
  Section section;
  bool limitShown;
  friend void PrintTo(const Drawable& c, std::ostream* os) { *os << c.section.name; }
};

class HeadLossCurveDrawnTest : public HeadLossCurveTest, public testing::WithParamInterface<Drawable> {};

TEST_P(HeadLossCurveDrawnTest, TheCurveIsDrawn) {
  const int ids[] = {IDC_SIZING_LENGTH, IDC_SIZING_MANNING_N, IDC_SIZING_FLOW_RATE, IDC_HEAD_LOSS_LIMIT};
  for (int i = 0; i < 4; ++i) host.Type(ids[i], GetParam().section.texts[i]);
  host.Click(IDC_CHOOSE_SIZE);
  ASSERT_TRUE(desktop.boxes.empty());
  host.ClickRow(IDC_SIZE_TABLE, 0);  // DN 15, the steepest curve
  Paint();
  EXPECT_FALSE(HasText("该管段画不出曲线。"));
  const std::optional<Shape> curve = Curve();
  ASSERT_TRUE(curve);
  ASSERT_EQ(curve->points.size(), 65u);
  EXPECT_GT(curve->points.back().x, curve->points.front().x);
  EXPECT_EQ(LineOf(PS_DASH, kLimitRed).has_value(), GetParam().limitShown);
  const bool labelled = std::any_of(drawn.begin(), drawn.end(), [](const Shape& s) {
    return s.kind == Shape::Kind::Text && Cp936ToUtf8(s.text).rfind("允许值 ", 0) == 0;
  });
  EXPECT_EQ(labelled, GetParam().limitShown);
}

INSTANTIATE_TEST_SUITE_P(
    Sections, HeadLossCurveDrawnTest,
    testing::Values(Drawable{{"InfiniteLimit", {"1000", "0.013", "200", "1e400"}}, false},
                    Drawable{{"LimitPastAnyRoundEnd", {"1000", "0.013", "200", "1.3e308"}}, true},
                    Drawable{{"HeadroomPastTheLargestDouble", {"1000", "0.013", "200", "1.5e308"}}, true},
                    Drawable{{"LargestLimit", {"1000", "0.013", "200", "1.79769313486231e308"}}, true},
                    Drawable{{"FlowNearTheLargestDouble", {"1e-300", "1e-100", "8e307", "0"}}, true}),
    [](const testing::TestParamInfo<Drawable>& info) { return std::string(info.param.section.name); });

// The limit's label stands clear: no curve, axis or flow line crosses it and no
// other text or mark lies under it, unless a background drawn after them covers
// it. The grid and the limit's own line may run beside it.
class HeadLossCurveLimitLabelTest : public HeadLossCurveTest {
protected:
  // Where a text lies, as its alignment puts it.
  CRect TextBox(const Shape& text) {
    const CSize size = MemoryControlHost::TextExtent(text.text);
    int left = text.at.x;
    if ((text.align & TA_HORIZONTAL_MASK) == TA_RIGHT) left -= size.cx;
    if ((text.align & TA_HORIZONTAL_MASK) == TA_CENTER) left -= size.cx / 2;
    const int top = (text.align & TA_BOTTOM) != 0 ? text.at.y - size.cy : text.at.y;
    return {left, top, left + size.cx, top + size.cy};
  }
  // A line through `box` or the pixel around it (the curve's pen is two wide),
  // looked for at every tenth of a pixel along each segment.
  static bool Crosses(const Shape& line, const CRect& box) {
    for (std::size_t i = 1; i < line.points.size(); ++i) {
      const CPoint a = line.points[i - 1], b = line.points[i];
      const int length = std::max(std::abs(b.x - a.x), std::abs(b.y - a.y));
      for (int k = 0; k <= 10 * length; ++k) {
        const double t = length == 0 ? 0.0 : k / (10.0 * length);
        const double x = a.x + t * (b.x - a.x), y = a.y + t * (b.y - a.y);
        if (x >= box.left - 1 && x <= box.right && y >= box.top - 1 && y <= box.bottom) return true;
      }
    }
    return false;
  }
  static bool Overlap(const CRect& a, const CRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
  }
  static bool Covers(const CRect& outer, const CRect& inner) {
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
           outer.bottom >= inner.bottom;
  }

  static bool IsLimitLabel(const Shape& s) {
    return s.kind == Shape::Kind::Text && Cp936ToUtf8(s.text).rfind("允许值 ", 0) == 0;
  }
  // The head loss at the section's flow, written in the curve's colour.
  static bool IsFlowLabel(const Shape& s) { return s.kind == Shape::Kind::Text && s.colour == kCurveBlue; }

  // Paints the picture and checks its limit's label; true when the label lies
  // on a background of its own.
  bool PaintAndCheckTheLabel() { return PaintAndCheck(IsLimitLabel, true); }
  // Likewise for the label that `isLabel` finds; the limit's dashed line may
  // run beside it only when `besideTheLimitLine`.
  bool PaintAndCheck(bool (*isLabel)(const Shape&), bool besideTheLimitLine) {
    Paint();
    const auto label = std::find_if(drawn.begin(), drawn.end(), isLabel);
    EXPECT_NE(label, drawn.end());
    if (label == drawn.end()) return false;
    const CRect box = TextBox(*label);
    const CRect around{box.left - 1, box.top - 1, box.right + 1, box.bottom + 1};
    // What was drawn before the last paper laid over the label is hidden.
    auto from = drawn.begin();
    for (auto s = drawn.begin(); s != label; ++s)
      if (s->kind == Shape::Kind::Fill && s->colour == RGB(255, 255, 255) && Covers(s->rect, around)) from = s + 1;
    for (auto s = from; s != drawn.end(); ++s) {
      if (s == label) continue;
      switch (s->kind) {
        case Shape::Kind::Line:
          if (s->pen.Colour() == RGB(224, 224, 224) || (besideTheLimitLine && s->pen.Style() == PS_DASH)) break;
          EXPECT_FALSE(Crosses(*s, box)) << "a line of " << s->points.size() << " points from " << s->points[0].x << ","
                                         << s->points[0].y;
          break;
        case Shape::Kind::Text: EXPECT_FALSE(Overlap(TextBox(*s), box)) << Cp936ToUtf8(s->text); break;
        case Shape::Kind::Fill:
          if (s->colour != RGB(255, 255, 255)) {
            EXPECT_FALSE(Overlap(s->rect, box)) << "a mark";
          }
          break;
      }
    }
    return from != drawn.begin() + 1;
  }
};

// In a picture too small for a clear place, the label gets a background.
TEST_F(HeadLossCurveLimitLabelTest, ACrampedPictureGivesTheLabelABackground) {
  Choose("3");
  host.ClickRow(IDC_SIZE_TABLE, 0);
  host.FindById(IDC_HEAD_LOSS_CURVE)->rect = {0, 0, 120, 80};
  EXPECT_TRUE(PaintAndCheckTheLabel());
}

class HeadLossCurveLimitLabelRowsTest : public HeadLossCurveLimitLabelTest,
                                        public testing::WithParamInterface<Section> {
protected:
  // Lists the section's sizes, then selects each row in turn and runs `check`.
  void ForEveryRow(const std::function<void()>& check) {
    const int ids[] = {IDC_SIZING_LENGTH, IDC_SIZING_MANNING_N, IDC_SIZING_FLOW_RATE, IDC_HEAD_LOSS_LIMIT};
    for (int i = 0; i < 4; ++i) host.Type(ids[i], GetParam().texts[i]);
    host.Click(IDC_CHOOSE_SIZE);
    ASSERT_TRUE(desktop.boxes.empty());
    for (int row = 0; row < static_cast<int>(kStandardSizes.size()); ++row) {
      SCOPED_TRACE("DN " + std::to_string(kStandardSizes[static_cast<std::size_t>(row)]));
      host.ClickRow(IDC_SIZE_TABLE, row);
      check();
    }
  }
};

TEST_P(HeadLossCurveLimitLabelRowsTest, NoLineRunsThroughTheLimitsLabel) {
  // The window's own picture has room to place the label clear.
  ForEveryRow([&] { EXPECT_FALSE(PaintAndCheckTheLabel()); });
}

// The head loss at the flow stands clear too: no line, not even the limit's, runs through it.
TEST_P(HeadLossCurveLimitLabelRowsTest, NoLineRunsThroughTheFlowsLabel) {
  ForEveryRow([&] { EXPECT_FALSE(PaintAndCheck(IsFlowLabel, false)); });
}

INSTANTIATE_TEST_SUITE_P(Sections, HeadLossCurveLimitLabelRowsTest,
                         testing::Values(Section{"WorkedExample", {"1000", "0.013", "200", "3"}},
                                         Section{"LimitAcrossTheCurve", {"1000", "0.013", "200", "10"}},
                                         // At DN 500 the line runs where the flow's label stood above its mark.
                                         Section{"LimitThroughTheFlowsLabel", {"1000", "0.013", "200", "4"}},
                                         Section{"LimitJustAboveTheFlowsLabel", {"1000", "0.013", "200", "3.8"}},
                                         Section{"ZeroLimitOnSubnormalHeadLosses", {"1e-300", "0.013", "1e-5", "0"}},
                                         Section{"ZeroLimit", {"1000", "0.013", "200", "0"}},
                                         Section{"LimitNearTheLargestDouble", {"1000", "0.013", "200", "1.7e308"}}),
                         [](const testing::TestParamInfo<Section>& info) { return std::string(info.param.name); });

}  // namespace
