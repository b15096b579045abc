#include "ui/AxisScale.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <ostream>

namespace {

struct Scale {
  double largest;
  double step;
  double end;
  friend void PrintTo(const Scale& c, std::ostream* os) { *os << c.largest; }
};

class AxisScaleTest : public testing::TestWithParam<Scale> {};

TEST_P(AxisScaleTest, TakesTheSmallestRoundStepThatCoversInFourSteps) {
  const std::optional<AxisScale> scale = ChooseAxisScale(GetParam().largest, 4);
  ASSERT_TRUE(scale);
  EXPECT_DOUBLE_EQ(scale->step, GetParam().step);
  EXPECT_DOUBLE_EQ(scale->end, GetParam().end);
  EXPECT_EQ(scale->steps, static_cast<int>(std::lround(GetParam().end / GetParam().step)));
  EXPECT_GE(scale->end, GetParam().largest);
  // Where the round end is a double, the scale kept in range is the same.
  const std::optional<AxisScale> inRange = ChooseAxisScaleInRange(GetParam().largest, 4);
  ASSERT_TRUE(inRange);
  EXPECT_EQ(inRange->step, scale->step);
  EXPECT_EQ(inRange->end, scale->end);
  EXPECT_EQ(inRange->steps, scale->steps);
}

INSTANTIATE_TEST_SUITE_P(Values, AxisScaleTest,
                         testing::Values(Scale{400, 100, 400},            // twice 200 L/s
                                         Scale{11.6295811519516, 5, 15},  // DN 500 at 400 L/s
                                         Scale{3.75, 1, 4}, Scale{1, 0.5, 1}, Scale{0.001, 0.0005, 0.001},
                                         Scale{0.3, 0.1, 0.3},  // 3 * 0.1 is not 0.3 in binary
                                         Scale{4.0000001, 2, 6}, Scale{1e300, 5e299, 1e300}));

TEST(AxisScale, NothingToScaleHasNoScale) {
  for (const double largest :
       {0.0, -1.0, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
    EXPECT_FALSE(ChooseAxisScale(largest, 4)) << largest;
}

TEST(AxisScale, TheEndsOfTheDoubleRangeEndInAnAnswerOrNone) {
  // Past the largest double there is no end to show; a quarter of the smallest
  // subnormal is no step. Neither may loop for ever.
  EXPECT_FALSE(ChooseAxisScale(DBL_MAX, 4));
  EXPECT_FALSE(ChooseAxisScale(5e-324, 4));
  for (const double largest : {DBL_MIN, 1e-310}) {
    const std::optional<AxisScale> scale = ChooseAxisScale(largest, 4);
    ASSERT_TRUE(scale) << largest;
    EXPECT_GE(scale->end, largest);
    EXPECT_LE(scale->steps, 4);
  }
}

TEST(AxisScale, InRangeEndsAtTheLargestDoubleWhereTheRoundEndWouldPassIt) {
  // 4 steps of 5e307 end at 2e308, past the largest double: the axis ends at
  // the largest double, with the ticks at 5e307, 1e308 and 1.5e308 before it.
  for (const double largest : {1.5000000000000002e308, 1.6e308, DBL_MAX}) {
    EXPECT_FALSE(ChooseAxisScale(largest, 4)) << largest;
    const std::optional<AxisScale> scale = ChooseAxisScaleInRange(largest, 4);
    ASSERT_TRUE(scale) << largest;
    EXPECT_EQ(scale->step, 5e307);
    EXPECT_EQ(scale->end, DBL_MAX);
    EXPECT_EQ(scale->steps, 3);
    EXPECT_TRUE(std::isfinite(scale->steps * scale->step));
  }
  // Just below, the round end is still a double.
  EXPECT_EQ(ChooseAxisScaleInRange(1.5e308, 4)->end, 1.5e308);
  // What has no scale at all still has none.
  for (const double largest :
       {0.0, -1.0, 5e-324, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
    EXPECT_FALSE(ChooseAxisScaleInRange(largest, 4)) << largest;
}

}  // namespace
