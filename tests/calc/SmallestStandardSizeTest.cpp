#include "calc/SmallestStandardSize.h"

#include "calc/ComputePressureDrop.h"
#include "res/StandardSizes.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>
#include <random>

namespace {

// The first size of the series whose head loss keeps within h, by looking at each.
std::optional<int> FirstMeetingByScan(double L, double n, double Q, double h) {
  for (const int dn : kStandardSizes)
    if (ComputePressureDrop(L, n, StandardSizeDiameter(dn), Q) <= h) return dn;
  return std::nullopt;
}

TEST(SmallestStandardSize, IsTheFirstSizeThatMeetsTheLimit) {
  std::mt19937_64 engine(5);
  auto logUniform = [&](double lo, double hi) {
    return std::pow(10.0, std::uniform_real_distribution<double>(std::log10(lo), std::log10(hi))(engine));
  };
  for (int row = 0; row < 5000; ++row) {
    const double L = logUniform(1, 1e4), n = logUniform(0.009, 0.03), Q = logUniform(0.01, 5000);
    // Limits right at a size's own head loss half of the time: the boundary case.
    const int at = kStandardSizes[static_cast<std::size_t>(row) % kStandardSizes.size()];
    const double h = row % 2 == 0 ? ComputePressureDrop(L, n, StandardSizeDiameter(at), Q) : logUniform(1e-3, 1e3);
    const Solved<int> dn = SmallestStandardSize(kStandardSizes, L, n, Q, h);
    const std::optional<int> expected = FirstMeetingByScan(L, n, Q, h);
    if (expected) {
      ASSERT_TRUE(dn) << SolveFailureText(*dn.failure);
      EXPECT_EQ(dn.value, *expected) << "L=" << L << " n=" << n << " Q=" << Q << " h=" << h;
    } else {
      ASSERT_FALSE(dn) << dn.value;
      EXPECT_EQ(*dn.failure, SolveFailure::kNoStandardSizeMeets);
    }
  }
}

TEST(SmallestStandardSize, EdgesOfTheSeries) {
  // No flow loses nothing: the smallest size will do.
  EXPECT_EQ(SmallestStandardSize(kStandardSizes, 1000, 0.013, 0, 0).value, 15);
  EXPECT_EQ(SmallestStandardSize(kStandardSizes, 1000, 0.013, 200, std::numeric_limits<double>::infinity()).value, 15);
  // A river through a pipe: even DN 2000 loses more than 1 mm.
  EXPECT_EQ(SmallestStandardSize(kStandardSizes, 1000, 0.013, 1e5, 1e-3).failure, SolveFailure::kNoStandardSizeMeets);
  EXPECT_EQ(SmallestStandardSize({}, 1000, 0.013, 200, 3).failure, SolveFailure::kNoStandardSizeMeets);
  EXPECT_EQ(SmallestStandardSize(kStandardSizes, 1000, -0.013, 200, 3).failure, SolveFailure::kNegativeInput);
  EXPECT_EQ(SmallestStandardSize(kStandardSizes, 1000, 0.013, 200, -3).failure, SolveFailure::kNegativeLimit);
  EXPECT_EQ(SmallestStandardSize(kStandardSizes, 1000, 0.013, std::nan(""), 3).failure, SolveFailure::kNotAFieldValue);
}

TEST(SmallestStandardSize, ASubnormalHeadLossIsALimitLikeAnyOther) {
  // The batch tool's dn step takes h computed from the row, which can lie below
  // the smallest normal double although no field reads a text as such.
  const double h = ComputePressureDrop(1e-300, 0.013, 0.3f, 1e-5);
  ASSERT_LT(h, DBL_MIN);
  ASSERT_GT(h, 0);
  const Solved<int> dn = SmallestStandardSize(kStandardSizes, 1e-300, 0.013, 1e-5, h);
  ASSERT_TRUE(dn) << SolveFailureText(*dn.failure);
  EXPECT_EQ(dn.value, 300);  // its diameter is the same single as 0.3
  // Just below it, the next size up; and a negative one is still refused.
  EXPECT_EQ(SmallestStandardSize(kStandardSizes, 1e-300, 0.013, 1e-5, std::nextafter(h, 0.0)).value, 350);
  EXPECT_EQ(SmallestStandardSize(kStandardSizes, 1e-300, 0.013, 1e-5, -h).failure, SolveFailure::kNegativeLimit);
}

}  // namespace
