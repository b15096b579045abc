// A section sized by hand: L = 1000 m, n = 0.013, Q = 200 L/s, allowed h = 3 m.
//   numerator = 10.67 * 0.013^2 * (200^2 / 1e6) * 1000 = 0.0721292
//   D^5.333 >= 0.0721292 / 3, so D >= (0.0240431)^(1 / 5.333) = 0.4970689...
// The smallest 6-digit diameter above that is 0.497069 (h = 2.99999797...),
// and 0.497068 just misses (h = 3.0000306...). The smallest standard size at or
// above it is DN 500, whose D = 0.5 gives h = 2.907395287987903.
#include "calc/ComputePressureDrop.h"
#include "calc/SmallestStandardSize.h"
#include "calc/SolveDiameter.h"
#include "form/FormatFieldNumber.h"
#include "res/StandardSizes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

namespace {

constexpr double kL = 1000, kN = 0.013, kQ = 200, kAllowed = 3;

TEST(SizingExample, MinimalDiameter) {
  const Solved<float> D = SolveDiameter(kL, kN, kQ, kAllowed);
  ASSERT_TRUE(D);
  EXPECT_EQ(std::string_view(FormatFieldNumber(D.value, 6).c_str()), "0.497069");
  EXPECT_EQ(D.value, 0.497069f);
  EXPECT_LE(ComputePressureDrop(kL, kN, 0.497069f, kQ), kAllowed);
  EXPECT_GT(ComputePressureDrop(kL, kN, 0.497068f, kQ), kAllowed);
}

TEST(SizingExample, StandardSizeToOrder) {
  const Solved<int> dn = SmallestStandardSize(kStandardSizes, kL, kN, kQ, kAllowed);
  ASSERT_TRUE(dn);
  EXPECT_EQ(dn.value, 500);
  EXPECT_EQ(StandardSizeDiameter(dn.value), 0.5f);
  // DN 500's own head loss, fed back through the calculator, is within the limit.
  const double h = ComputePressureDrop(kL, kN, StandardSizeDiameter(dn.value), kQ);
  EXPECT_EQ(h, 2.907395287987903);
  EXPECT_LE(h, kAllowed);
  // The size below, DN 450, would lose about 5.1 m.
  EXPECT_GT(ComputePressureDrop(kL, kN, StandardSizeDiameter(450), kQ), 5.0);
}

TEST(StandardSizes, SeriesIsIncreasingFromDn15ToDn2000) {
  EXPECT_TRUE(std::is_sorted(kStandardSizes.begin(), kStandardSizes.end(), std::less_equal<>()));
  EXPECT_EQ(kStandardSizes.front(), 15);
  EXPECT_EQ(kStandardSizes.back(), 2000);
}

// The diameter of a size is DN / 1000 as its text reads into the D field.
TEST(StandardSizes, DiameterIsTheFieldsReadingOfDnOverThousand) {
  EXPECT_EQ(StandardSizeDiameter(15), 0.015f);
  EXPECT_EQ(StandardSizeDiameter(65), 0.065f);
  EXPECT_EQ(StandardSizeDiameter(2000), 2.0f);
}

}  // namespace
