#include "calc/DiameterPower.h"
#include "calc/FormulaPower.h"
#include "calc/FormulaPowerTables.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using formula_power::Approximation;

#ifdef KORVALE_SMALL_SAMPLES
constexpr int kSamplePerExponent = 4000;  // under the sanitizers or an emulator
#else
constexpr int kSamplePerExponent = 200000;
#endif

// The exponents the formulas raise to, and two more that stress the reduction.
struct Exponent {
  const char* name;
  DoubleDouble y;
};
const Exponent kExponents[] = {
    {"1.852", {1.852, 0}},       {"1.85", {1.85, 0}},   {"4.87", {4.87, 0}}, {"16/3", formula_power::kSixteenThirds},
    {"-1/4.87", {-1 / 4.87, 0}}, {"5.333", {5.333, 0}},
};

// The positive doubles whose power the fast path leaves to the accurate one
// for each exponent above, as the search (formula_power_search) found them.
struct HardCase {
  int exponent;  // index into kExponents
  std::uint64_t x;
};
constexpr HardCase kHardCases[] = {
#include "FormulaPowerHardCases.inc"
};

// The singles DiameterPower's own fast path cannot round.
constexpr std::uint32_t kDiameterHardCases[] = {
#include "DiameterPowerHardCases.inc"
};

class Reference {
public:
  explicit Reference(DoubleDouble y) {
    mpfr_inits2(300, x_, y_, p_, e_, static_cast<mpfr_ptr>(nullptr));
    mpfr_set_d(y_, y.hi, MPFR_RNDN);
    mpfr_add_d(y_, y_, y.lo, MPFR_RNDN);
  }
  Reference(const Reference&) = delete;
  Reference& operator=(const Reference&) = delete;
  ~Reference() { mpfr_clears(x_, y_, p_, e_, static_cast<mpfr_ptr>(nullptr)); }

  // The power at 300 bits, and its nearest double (0 or inf outside the normal range).
  double Nearest(double x) {
    mpfr_set_d(x_, x, MPFR_RNDN);
    mpfr_pow(p_, x_, y_, MPFR_RNDN);
    return mpfr_get_d(p_, MPFR_RNDN);
  }

  // |(hi + lo) 2^scale - x^y| / x^y, after Nearest(x).
  double RelativeError(Approximation a) {
    mpfr_set_d(e_, a.hi, MPFR_RNDN);
    mpfr_add_d(e_, e_, a.lo, MPFR_RNDN);
    mpfr_mul_2si(e_, e_, a.scale, MPFR_RNDN);
    mpfr_sub(e_, e_, p_, MPFR_RNDN);
    mpfr_div(e_, e_, p_, MPFR_RNDN);
    return std::fabs(mpfr_get_d(e_, MPFR_RNDN));
  }

  // |one + excess - x^y|, after Nearest(x).
  double AbsoluteError(double one, DoubleDouble excess) {
    mpfr_set_d(e_, one, MPFR_RNDN);
    mpfr_add_d(e_, e_, excess.hi, MPFR_RNDN);
    mpfr_add_d(e_, e_, excess.lo, MPFR_RNDN);
    mpfr_sub(e_, e_, p_, MPFR_RNDN);
    return std::fabs(mpfr_get_d(e_, MPFR_RNDN));
  }

private:
  mpfr_t x_, y_, p_, e_;
};

std::uint64_t Bits(double x) { return std::bit_cast<std::uint64_t>(x); }

std::string Describe(double x, const char* y) {
  char text[96];
  std::snprintf(text, sizeof text, "x = %a (0x%016llx), y = %s", x, static_cast<unsigned long long>(Bits(x)), y);
  return text;
}

// Half the sample over every positive finite bit pattern (every binade alike),
// half over the sections' range, 1e-7 to 1e5.
double SampleAt(std::mt19937_64& engine, int i) {
  if (i % 2 == 0)
    return std::bit_cast<double>(std::uniform_int_distribution<std::uint64_t>(1, 0x7FEFFFFFFFFFFFFF)(engine));
  const double t = std::uniform_real_distribution<double>(-7, 5)(engine);
  return std::bit_cast<double>((Bits(std::pow(10.0, t)) & ~std::uint64_t{0xFFFFF}) |
                               (engine() & 0xFFFFF));  // the last bits at random too
}

// Checks x against MPFR: the result bit for bit, both paths within their bounds.
// False when x's fast path is undecided.
bool Check(Reference& reference, double x, const Exponent& e, double& fastWorst, double& accurateWorst) {
  const double expected = reference.Nearest(x);
  const Approximation fast = formula_power::FastApproximation(x, e.y);
  const Approximation accurate = formula_power::AccurateApproximation(x, e.y);
  const double fastError = reference.RelativeError(fast);
  const double accurateError = reference.RelativeError(accurate);
  fastWorst = std::fmax(fastWorst, fastError);
  accurateWorst = std::fmax(accurateWorst, accurateError);
  EXPECT_LE(fastError, formula_power::kFastBound) << Describe(x, e.name);
  EXPECT_LE(accurateError, formula_power::kAccurateBound) << Describe(x, e.name);
  double rounded = 0;
  const bool decided = formula_power::RoundsAlike(fast.hi, fast.lo, formula_power::kFastBound, rounded);
  const bool nearOne = x > 1 - formula_power::kNearOne && x < 1 + formula_power::kNearOne;
  if (nearOne && x != 1) {
    const DoubleDouble excess = formula_power::NearOneExcess(x, e.y);
    EXPECT_LE(reference.AbsoluteError(1, excess), formula_power::kNearOneBound) << Describe(x, e.name);
    if (!decided && !formula_power::RoundsAlike(accurate.hi, accurate.lo, formula_power::kAccurateBound, rounded)) {
      EXPECT_TRUE(formula_power::NearOneRoundsAlike(excess, formula_power::kNearOneBound, rounded))
          << "the path near one leaves " << Describe(x, e.name) << " undecided";
    }
  } else if (!decided) {
    EXPECT_TRUE(formula_power::RoundsAlike(accurate.hi, accurate.lo, formula_power::kAccurateBound, rounded))
        << "the accurate path leaves " << Describe(x, e.name) << " undecided";
  }
  if (std::fabs(expected) >= 0x1p-1022 && !std::isinf(expected)) {
    EXPECT_EQ(Bits(FormulaPower(x, e.y)), Bits(expected)) << Describe(x, e.name);
  }
  return decided;
}

TEST(FormulaPower, SeededSampleAgainstMpfr) {
  for (int k = 0; k < static_cast<int>(std::size(kExponents)); ++k) {
    const Exponent& e = kExponents[k];
    Reference reference(e.y);
    std::mt19937_64 engine(20270103 + static_cast<unsigned>(k));
    double fastWorst = 0, accurateWorst = 0;
    int undecided = 0;
    for (int i = 0; i < kSamplePerExponent; ++i)
      if (!Check(reference, SampleAt(engine, i), e, fastWorst, accurateWorst)) ++undecided;
    std::printf("y = %s: fast path within 2^%.1f, accurate within 2^%.1f, %d of %d to the accurate path\n", e.name,
                std::log2(fastWorst), std::log2(accurateWorst), undecided, kSamplePerExponent);
  }
}

TEST(FormulaPower, HardCasesAgainstMpfr) {
  ASSERT_GT(std::size(kHardCases), 0u);
  for (int k = 0; k < static_cast<int>(std::size(kExponents)); ++k) {
    Reference reference(kExponents[k].y);
    double fastWorst = 0, accurateWorst = 0;
    for (const HardCase& c : kHardCases)
      if (c.exponent == k) Check(reference, std::bit_cast<double>(c.x), kExponents[k], fastWorst, accurateWorst);
  }
}

// The diameter's power by this engine is DiameterPower, on a sample of singles
// and on every single DiameterPower itself finds hard.
TEST(FormulaPower, AgreesWithTheDiameterPower) {
  std::mt19937 engine(5333);
  for (int i = 0; i < kSamplePerExponent; ++i) {
    const float D = std::bit_cast<float>(std::uniform_int_distribution<std::uint32_t>(1, 0x7F7FFFFF)(engine));
    const double expected = DiameterPower(D);
    if (expected < 0x1p-1022 || std::isinf(expected)) continue;
    ASSERT_EQ(Bits(FormulaPower(static_cast<double>(D), {5.333, 0})), Bits(expected)) << D;
  }
  for (const std::uint32_t bits : kDiameterHardCases) {
    const float D = std::bit_cast<float>(bits);
    const double expected = DiameterPower(D);
    if (expected < 0x1p-1022 || std::isinf(expected)) continue;
    ASSERT_EQ(Bits(FormulaPower(static_cast<double>(D), {5.333, 0})), Bits(expected)) << D;
  }
}

TEST(FormulaPower, SpecialValues) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const DoubleDouble up{1.852, 0}, down{-1.852, 0};
  EXPECT_EQ(Bits(FormulaPower(0.0, up)), Bits(0.0));
  EXPECT_EQ(Bits(FormulaPower(0.0, down)), Bits(kInf));
  EXPECT_EQ(Bits(FormulaPower(kInf, up)), Bits(kInf));
  EXPECT_EQ(Bits(FormulaPower(kInf, down)), Bits(0.0));
  EXPECT_EQ(Bits(FormulaPower(1.0, up)), Bits(1.0));
  EXPECT_EQ(Bits(FormulaPower(1.0, formula_power::kSixteenThirds)), Bits(1.0));
  EXPECT_EQ(Bits(FormulaPower(8.0, formula_power::kSixteenThirds)), Bits(65536.0));  // an exact case
  EXPECT_EQ(Bits(FormulaPower(-0.0, up)), std::uint64_t{0xFFF8000000000000});
  EXPECT_EQ(Bits(FormulaPower(-2.0, up)), std::uint64_t{0xFFF8000000000000});
  EXPECT_EQ(Bits(FormulaPower(-kInf, up)), std::uint64_t{0xFFF8000000000000});
  EXPECT_EQ(Bits(FormulaPower(std::bit_cast<double>(std::uint64_t{0x7FF0000000000123}), up)),
            std::uint64_t{0x7FF8000000000123});
  EXPECT_EQ(Bits(FormulaPower(1e300, {4.87, 0})), Bits(kInf));
  EXPECT_EQ(Bits(FormulaPower(1e-300, {4.87, 0})), Bits(0.0));
  EXPECT_EQ(Bits(FormulaPower(std::numeric_limits<double>::denorm_min(), down)), Bits(kInf));
  // A subnormal x and a subnormal result: the same bits as a second rounding of the 53-bit one.
  EXPECT_GT(FormulaPower(std::numeric_limits<double>::denorm_min(), {0.5, 0}), 0.0);
  EXPECT_GT(FormulaPower(1e-160, {1.852, 0}), 0.0);
}

}  // namespace
