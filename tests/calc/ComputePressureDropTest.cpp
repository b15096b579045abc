#include "calc/ComputePressureDrop.h"
#include "calc/DiameterPower.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr float kInfF = std::numeric_limits<float>::infinity();
constexpr std::uint64_t kDefaultNaNBits = 0xFFF8000000000000;

std::uint64_t Bits(double x) { return std::bit_cast<std::uint64_t>(x); }

std::string Describe(double x) {
  char text[64];
  std::snprintf(text, sizeof text, "%.17g (0x%016llx)", x, static_cast<unsigned long long>(Bits(x)));
  return text;
}

#define EXPECT_SAME_BITS(actual, expected) \
  EXPECT_EQ(Bits(actual), Bits(expected)) << Describe(actual) << " vs expected " << Describe(expected)

// The formula in plain double arithmetic, step by step, with the correctly
// rounded power; equal to the function whenever every intermediate stays a
// normal double.
double PlainPressureDrop(double L, double n, float D, double Q) {
  double a = 10.67 * n;
  a = a * n;
  double b = Q * Q;
  b = b / 1000000.0;
  double c = a * b;
  c = c * L;
  return c / DiameterPower(D);
}

struct Example {
  double L, n;
  float D;
  double Q;
  double numerator, power, h;  // the power correctly rounded
};

const Example kWorkedExamples[] = {
    {1000, 0.013, 0.3f, 100, 0.0180323, 0.001627375387625917, 11.080602629923186},
    {1000, 0.013, 0.5f, 200, 0.0721292, 0.02480887284161414, 2.907395287987903},
    {250, 0.011, 0.1f, 5, 8.0691875e-06, 4.645153121368004e-06, 1.7371198083613684},
    {1000, 0.013, 1.0f, 1000, 1.8032299999999999, 1, 1.8032299999999999},
    // The C library's pow on a processor with FMA gives 2.3452424197286355e-05
    // here, its neighbour, and so h = 5916.0245999444141 ("5916.02459994441").
    {3000, 0.0135, 0.135474f, 154.217, 0.13874511847947771, 2.3452424197286352e-05, 5916.0245999444151},
};

TEST(ComputePressureDrop, WorkedExamplesAreBitExact) {
  for (const Example& e : kWorkedExamples) {
    SCOPED_TRACE(e.h);
    EXPECT_SAME_BITS(DiameterPower(e.D), e.power);
    EXPECT_SAME_BITS(ComputePressureDrop(e.L, e.n, e.D, e.Q), e.h);
    // With D = 1 the power is exactly 1, so the result is the stored numerator.
    EXPECT_SAME_BITS(ComputePressureDrop(e.L, e.n, 1.0f, e.Q), e.numerator);
  }
}

struct Case {
  const char* what;
  double L, n;
  float D;
  double Q;
  double expected;  // compared bit for bit
};

const double kDefaultNaN = std::bit_cast<double>(kDefaultNaNBits);
const float kSmallestFloat = std::numeric_limits<float>::denorm_min();

const Case kEdgeCases[] = {
    {"all zero", 0, 0, 0.0f, 0, kDefaultNaN},
    {"D=0, c>0", 1000, 0.013, 0.0f, 100, kInf},
    {"D=0, c<0", -1000, 0.013, 0.0f, 100, -kInf},
    {"D=0, c=0", 1000, 0, 0.0f, 100, kDefaultNaN},
    {"D=-0, c>0", 1000, 0.013, -0.0f, 100, kInf},
    {"D=-0, c<0", -1000, 0.013, -0.0f, 100, -kInf},
    {"D=-0, c=0", 1000, 0.013, -0.0f, 0, kDefaultNaN},
    {"D negative", 1000, 0.013, -0.3f, 100, kDefaultNaN},
    {"D negative, c<0", -1000, 0.013, -1.0f, 100, kDefaultNaN},
    {"D negative, c=0", 0, 0.013, -2.0f, 100, kDefaultNaN},
    {"D negative, c inf", kInf, 0.013, -2.0f, 100, kDefaultNaN},
    {"D=+inf, c>0", 1000, 0.013, kInfF, 100, 0.0},
    {"D=+inf, c<0", -1000, 0.013, kInfF, 100, -0.0},
    {"D=-inf, c>0", 1000, 0.013, -kInfF, 100, 0.0},
    {"D=-inf, c<0", -1000, 0.013, -kInfF, 100, -0.0},
    {"D=+inf, c inf", kInf, 0.013, kInfF, 100, kDefaultNaN},
    {"D=-inf, c -inf", -kInf, 0.013, -kInfF, 100, kDefaultNaN},
    {"n=0", 1000, 0, 0.3f, 100, 0.0},
    {"Q=0", 1000, 0.013, 0.3f, 0, 0.0},
    {"L=0", 0, 0.013, 0.3f, 100, 0.0},
    {"L=-0", -0.0, 0.013, 0.3f, 100, -0.0},
    {"n=0, L<0", -1000, 0, 0.3f, 100, -0.0},
    {"Q=0, L<0", -1000, 0.013, 0.3f, 0, -0.0},
    {"n=-0, L<0", -1000, -0.0, 0.3f, 100, -0.0},
    {"smallest D, c=1.2e69", 1.2e69 / 10.67, 1, kSmallestFloat, 1000, kInf},
    {"n=+inf", 1000, kInf, 0.3f, 100, kInf},
    {"n=-inf", 1000, -kInf, 0.3f, 100, kInf},
    {"Q=-inf", 1000, 0.013, 0.3f, -kInf, kInf},
    {"L=+inf", kInf, 0.013, 0.3f, 100, kInf},
    {"L=-inf", -kInf, 0.013, 0.3f, 100, -kInf},
    {"n=inf, Q=0", 1000, kInf, 0.3f, 0, kDefaultNaN},
    {"n=0, Q=inf", 1000, 0, 0.3f, kInf, kDefaultNaN},
    {"n=inf, L=0", 0, kInf, 0.3f, 100, kDefaultNaN},
    {"L=inf, Q=0", kInf, 0.013, 0.3f, 0, kDefaultNaN},
    {"L=-inf, n=0", -kInf, 0, 0.3f, 100, kDefaultNaN},
    {"numerator overflows at the store", 1, 1e200, 1.0f, 1e200, kInf},
    {"numerator overflows, D=+inf", 1, 1e200, kInfF, 1e200, kDefaultNaN},
    {"quotient overflows at the store", 1e300, 1, 1e-3f, 1e3, kInf},
    {"quotient underflows to zero", 1e-300, 1, 1e30f, 1e3, 0.0},
    {"quotient underflows to -0", -1e-300, 1, 1e30f, 1e3, -0.0},
};

TEST(ComputePressureDrop, EdgeCases) {
  for (const Case& c : kEdgeCases) {
    SCOPED_TRACE(c.what);
    EXPECT_SAME_BITS(ComputePressureDrop(c.L, c.n, c.D, c.Q), c.expected);
  }
}

TEST(ComputePressureDrop, SmallestFloatDiameterOverflowsAboveAbout1e69) {
  const float D = kSmallestFloat;
  // c = 10.67 * L exactly enough here (n = 1, Q = 1000 make a * b = 10.67).
  const double below = ComputePressureDrop(1.1e69 / 10.67, 1, D, 1000);
  EXPECT_TRUE(std::isfinite(below)) << Describe(below);
  EXPECT_GT(below, 1.7e308);
  EXPECT_SAME_BITS(ComputePressureDrop(1.13e69 / 10.67, 1, D, 1000), kInf);
}

TEST(ComputePressureDrop, SignRules) {
  const double L = 1234.5, n = 0.0123, Q = 87.25;
  const float D = 0.25f;
  const double h = ComputePressureDrop(L, n, D, Q);
  ASSERT_GT(h, 0);
  EXPECT_SAME_BITS(ComputePressureDrop(L, -n, D, Q), h);
  EXPECT_SAME_BITS(ComputePressureDrop(L, n, D, -Q), h);
  EXPECT_SAME_BITS(ComputePressureDrop(L, -n, D, -Q), h);
  EXPECT_SAME_BITS(ComputePressureDrop(-L, n, D, Q), -h);
  EXPECT_SAME_BITS(ComputePressureDrop(-L, -n, D, -Q), -h);
}

TEST(ComputePressureDrop, UnitDiameterGivesTheNumerator) {
  for (double Q : {1.0, 3.5, 1000.0, 1e-3}) {
    const double n = 0.017, L = 42.0;
    double a = 10.67 * n;
    a = a * n;
    const double numerator = a * (Q * Q / 1000000.0) * L;
    EXPECT_SAME_BITS(ComputePressureDrop(L, n, 1.0f, Q), numerator);
  }
}

TEST(ComputePressureDrop, NaNInputsPassThroughQuieted) {
  const double quiet = std::bit_cast<double>(std::uint64_t{0x7FF8000000000123});
  const double signaling = std::bit_cast<double>(std::uint64_t{0xFFF0000000000456});
  const double signalingQuieted = std::bit_cast<double>(std::uint64_t{0xFFF8000000000456});
  const float quietF = std::bit_cast<float>(std::uint32_t{0x7FC00007});
  const double quietFWidened = std::bit_cast<double>(std::uint64_t{0x7FF80000E0000000});
  const float signalingF = std::bit_cast<float>(std::uint32_t{0xFF800001});
  const double signalingFWidened = std::bit_cast<double>(std::uint64_t{0xFFF8000020000000});

  EXPECT_SAME_BITS(ComputePressureDrop(1000, quiet, 0.3f, 100), quiet);
  EXPECT_SAME_BITS(ComputePressureDrop(1000, 0.013, 0.3f, quiet), quiet);
  EXPECT_SAME_BITS(ComputePressureDrop(quiet, 0.013, 0.3f, 100), quiet);
  EXPECT_SAME_BITS(ComputePressureDrop(1000, 0.013, quietF, 100), quietFWidened);
  EXPECT_SAME_BITS(ComputePressureDrop(1000, 0.013, signalingF, 100), signalingFWidened);
  EXPECT_SAME_BITS(ComputePressureDrop(signaling, 0.013, 0.3f, 100), signalingQuieted);
  // A NaN wins over an invalid operation and over zeros and infinities.
  EXPECT_SAME_BITS(ComputePressureDrop(kInf, quiet, 0.0f, 0), quiet);
  EXPECT_SAME_BITS(ComputePressureDrop(0, 0, quietF, 0), quietFWidened);
  // Several NaNs: the first in evaluation order (n, Q, L, D) wins.
  EXPECT_SAME_BITS(ComputePressureDrop(signaling, quiet, quietF, signaling), quiet);
  EXPECT_SAME_BITS(ComputePressureDrop(quiet, 1, quietF, signaling), signalingQuieted);
  EXPECT_SAME_BITS(ComputePressureDrop(signaling, 1, quietF, 2), signalingQuieted);
}

// Beyond the double range. Scaling an input by a power of two scales every
// intermediate exactly, so a scaled-down evaluation in plain doubles is an exact
// reference for the wide steps.

TEST(ComputePressureDrop, FlowSquaredAboveDoubleRangeKeepsAFiniteNumerator) {
  const double L = 1000, n = 0.013, Q = 2e155;
  ASSERT_TRUE(std::isinf(Q * Q));
  const double Qscaled = std::ldexp(Q, -64);
  for (float D : {1.0f, 0.5f, 3.0f}) {
    SCOPED_TRACE(D);
    const double numerator = std::ldexp(PlainPressureDrop(L, n, 1.0f, Qscaled), 128);
    ASSERT_TRUE(std::isfinite(numerator));
    const double expected = numerator / DiameterPower(D);
    EXPECT_SAME_BITS(ComputePressureDrop(L, n, D, Q), expected);
    EXPECT_TRUE(std::isinf(PlainPressureDrop(L, n, D, Q)));
  }
}

TEST(ComputePressureDrop, TinyRoughnessKeepsItsPrecisionBelowDoubleRange) {
  // 10.67 * n * n underflows a double, but Q is large enough that the stored
  // numerator is normal again.
  const double L = 250, n = 3e-170, Q = 5e150;
  const double plainA = 10.67 * n * n;
  ASSERT_LT(plainA, DBL_MIN);
  const double nScaled = std::ldexp(n, 100);
  for (float D : {1.0f, 0.1f}) {
    SCOPED_TRACE(D);
    const double numerator = std::ldexp(PlainPressureDrop(L, nScaled, 1.0f, Q), -200);
    ASSERT_GT(numerator, DBL_MIN);
    const double expected = numerator / DiameterPower(D);
    EXPECT_SAME_BITS(ComputePressureDrop(L, n, D, Q), expected);
    EXPECT_NE(Bits(PlainPressureDrop(L, n, D, Q)), Bits(expected));
  }
}

TEST(ComputePressureDrop, SubnormalQuotientIsRoundedTwice) {
  // n = 1 and Q = 1000 make a * b exactly 10.67. With this L the quotient,
  // rounded to 53 bits, is exactly 23.5 units of the smallest subnormal, while
  // the exact quotient lies just below that: rounded once it is 23 units, rounded
  // twice (53 bits, then ties to even on the subnormal grid) it is 24.
  const double L = 0x1.3843e6ba7408ap-1020;
  const float D = 1000.0f;
  const double numerator = 10.67 * L;
  const double p = DiameterPower(D);
  const double wide = std::ldexp(std::ldexp(numerator, 1100) / p, -1100);
  const double once = numerator / p;
  const double smallest = std::numeric_limits<double>::denorm_min();
  ASSERT_EQ(std::ldexp(numerator, 1100) / p, std::ldexp(23.5, 1100 - 1074));
  ASSERT_EQ(once, 23 * smallest);
  ASSERT_EQ(wide, 24 * smallest);
  EXPECT_SAME_BITS(ComputePressureDrop(L, 1, D, 1000), 24 * smallest);
}

// Random inputs of realistic size, with random signs.
struct RandomInputs {
  std::mt19937_64 engine{20240611};

  double LogUniform(double lo, double hi) {
    std::uniform_real_distribution<double> exponent(std::log10(lo), std::log10(hi));
    return std::pow(10.0, exponent(engine));
  }
  double Signed(double x) { return (engine() & 1) ? -x : x; }
};

TEST(ComputePressureDrop, ScalingNDownAndQUpByOnePowerOfTwoLeavesTheResultUnchanged) {
  // n * 2^-k and Q * 2^k give the same numerator exactly when the exponent
  // range is wide. At k = 0 every step of these inputs is a normal double; from
  // about k = 500 on, a and Q * Q leave the double range. So the scaled inputs
  // go through plain double steps, through the wide ones, and across the point
  // where one gives way to the other, and must give the unscaled result on
  // either side.
  RandomInputs random;
  std::uniform_int_distribution<int> power(0, 640);
  for (int i = 0; i < 200000; ++i) {
    const double L = random.Signed(random.LogUniform(1e-3, 1e6));
    const double n = random.Signed(random.LogUniform(1e-4, 1.0));
    const float D = static_cast<float>(random.LogUniform(1e-3, 1e3));
    const double Q = random.Signed(random.LogUniform(1e-4, 1e7));
    const int k = power(random.engine);
    const double h = ComputePressureDrop(L, n, D, Q);
    ASSERT_EQ(Bits(ComputePressureDrop(L, std::ldexp(n, -k), D, std::ldexp(Q, k))), Bits(h))
        << L << ' ' << n << ' ' << D << ' ' << Q << " k=" << k;
  }
}

}  // namespace
