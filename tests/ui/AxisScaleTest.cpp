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
}

INSTANTIATE_TEST_SUITE_P(Values, AxisScaleTest,
                         testing::Values(Scale{400, 100, 400},           // twice 200 L/s
                                         Scale{11.6295811519516, 5, 15},  // DN 500 at 400 L/s
                                         Scale{3.75, 1, 4}, Scale{1, 0.5, 1}, Scale{0.001, 0.0005, 0.001},
                                         Scale{0.3, 0.1, 0.3},  // 3 * 0.1 is not 0.3 in binary
                                         Scale{4.0000001, 2, 6}, Scale{1e300, 5e299, 1e300}));

TEST(AxisScale, NothingToScaleHasNoScale) {
  for (const double largest : {0.0, -1.0, std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN()})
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

}  // namespace
