#include "calc/FlowVelocityAndGradient.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(FlowVelocity, WorkedValues) {
  // 1000 L/s through D = 1 m: 1 / (pi / 4) = 4 / pi.
  EXPECT_EQ(FlowVelocity(1.0f, 1000), 1.2732395447351628);
  EXPECT_EQ(FlowVelocity(0.5f, 200), 1.0185916357881302);
  // D as its field holds it: 0.065f is 0.0649999976158142..., which shows from
  // the 8th digit on (a double 0.065 gives 3.0135847212666573); and the steps
  // in order, pi / 4 * D first, then * D again (D * D first gives ...274).
  EXPECT_EQ(FlowVelocity(0.065f, 10), 3.013584942341927);
}

TEST(FlowVelocity, ZeroDiameterIsInfinite) {
  EXPECT_EQ(FlowVelocity(0.0f, 10), std::numeric_limits<double>::infinity());
}

TEST(HydraulicGradient, WorkedValues) {
  EXPECT_EQ(HydraulicGradient(1000, 3), 3.0);
  EXPECT_EQ(HydraulicGradient(1000, 2.907395287987903), 2.907395287987903);
  // Divided first: 0.3 / 3 is 0.09999999999999999, so the gradient is just
  // under 100 (multiplying first would give exactly 100).
  EXPECT_EQ(HydraulicGradient(3, 0.3), 99.99999999999999);
}

}  // namespace
