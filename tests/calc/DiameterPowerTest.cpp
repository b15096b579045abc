#include "calc/DiameterPower.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

namespace {

using diameter_power::Approximation;

// Every positive single whose power the fast path leaves to the accurate one,
// as the exhaustive run (diameter_power_exhaustive --hard-cases) found them.
constexpr std::uint32_t kHardCases[] = {
#include "DiameterPowerHardCases.inc"
};

std::string Describe(std::uint32_t bits) {
  char text[80];
  std::snprintf(text, sizeof text, "D = %a (0x%08x)", static_cast<double>(std::bit_cast<float>(bits)), bits);
  return text;
}

// D^5.333 by MPFR: rounded to the nearest double, or to `precision` bits.
class Reference {
public:
  explicit Reference(mpfr_prec_t precision = 53) {
    mpfr_inits2(precision, x_, y_, p_, static_cast<mpfr_ptr>(nullptr));
    mpfr_set_d(y_, 5.333, MPFR_RNDN);
  }
  Reference(const Reference&) = delete;
  Reference& operator=(const Reference&) = delete;
  ~Reference() { mpfr_clears(x_, y_, p_, static_cast<mpfr_ptr>(nullptr)); }

  double Nearest(float D) {
    Power(D);
    return mpfr_get_d(p_, MPFR_RNDN);
  }

  // |hi + lo - D^5.333| / D^5.333, to a few digits.
  double RelativeError(float D, Approximation a) {
    Power(D);
    mpfr_t e;
    mpfr_init2(e, mpfr_get_prec(p_));
    mpfr_set_d(e, a.hi, MPFR_RNDN);
    mpfr_add_d(e, e, a.lo, MPFR_RNDN);
    mpfr_sub(e, e, p_, MPFR_RNDN);
    mpfr_div(e, e, p_, MPFR_RNDN);
    const double error = std::fabs(mpfr_get_d(e, MPFR_RNDN));
    mpfr_clear(e);
    return error;
  }

private:
  void Power(float D) {
    mpfr_set_flt(x_, D, MPFR_RNDN);
    mpfr_pow(p_, x_, y_, MPFR_RNDN);
  }

  mpfr_t x_, y_, p_;
};

std::uint64_t Bits(double x) { return std::bit_cast<std::uint64_t>(x); }

// A positive finite single, every bit pattern alike: every binade as often.
std::uint32_t RandomPositiveSingle(std::mt19937& engine) {
  return std::uniform_int_distribution<std::uint32_t>(0x00000001, 0x7F7FFFFF)(engine);
}

TEST(DiameterPower, SpecialValuesAsTheFormulaWantsThem) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  const double defaultNaN = std::bit_cast<double>(std::uint64_t{0xFFF8000000000000});
  struct Case {
    float D;
    double p;
  };
  // clang-format off
  const Case cases[] = {
      {0.0f, 0.0},   {-0.0f, 0.0},         {kInf, HUGE_VAL},  {-kInf, HUGE_VAL},
      {-1.0f, defaultNaN}, {-0x1p-149f, defaultNaN}, {-3.4e38f, defaultNaN}, {1.0f, 1.0},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.D);
    EXPECT_EQ(Bits(DiameterPower(c.D)), Bits(c.p));
  }
  // A NaN comes back widened, sign and payload kept, quiet.
  EXPECT_EQ(Bits(DiameterPower(std::bit_cast<float>(std::uint32_t{0x7FC00007}))), std::uint64_t{0x7FF80000E0000000});
  EXPECT_EQ(Bits(DiameterPower(std::bit_cast<float>(std::uint32_t{0xFF800001}))), std::uint64_t{0xFFF8000020000000});
}

// The example that glibc's pow gets wrong on a processor with FMA.
TEST(DiameterPower, TheExampleThatDependedOnTheProcessor) {
  EXPECT_EQ(DiameterPower(0.135474f), 0x1.8977651abd568p-16);
}

// A seeded sample of a few million positive singles against MPFR, in shards
// that ctest runs side by side; a tenth of it under an emulator.
#ifdef KORVALE_SMALL_SAMPLES
constexpr int kSampleShard = 100000;
#else
constexpr int kSampleShard = 1000000;
#endif
class DiameterPowerSample : public testing::TestWithParam<int> {};

TEST_P(DiameterPowerSample, IsTheNearestDouble) {
  std::mt19937 engine(static_cast<std::mt19937::result_type>(19190 + GetParam()));
  Reference reference;
  int wrong = 0;
  for (int i = 0; i < kSampleShard; ++i) {
    const std::uint32_t bits = RandomPositiveSingle(engine);
    const float D = std::bit_cast<float>(bits);
    const double nearest = reference.Nearest(D);
    if (Bits(DiameterPower(D)) != Bits(nearest) && ++wrong <= 10)
      ADD_FAILURE() << Describe(bits) << ": " << DiameterPower(D) << ", the nearest is " << nearest;
  }
  EXPECT_EQ(wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(Shards, DiameterPowerSample, testing::Range(0, 3));

// Diameters as pipes have them, 1 mm to 10 m, against MPFR.
TEST(DiameterPower, RealisticDiametersAreTheNearestDouble) {
  std::mt19937 engine(5333);
  std::uniform_int_distribution<std::uint32_t> pick(std::bit_cast<std::uint32_t>(0.001f),
                                                    std::bit_cast<std::uint32_t>(10.0f));
  Reference reference;
  for (int i = 0; i < 300000; ++i) {
    const std::uint32_t bits = pick(engine);
    const float D = std::bit_cast<float>(bits);
    ASSERT_EQ(Bits(DiameterPower(D)), Bits(reference.Nearest(D))) << Describe(bits);
  }
}

TEST(DiameterPower, HardCasesAreTheNearestDoubleAndTakeTheAccuratePath) {
  ASSERT_GT(std::size(kHardCases), 0u);
  Reference reference;
  for (const std::uint32_t bits : kHardCases) {
    const float D = std::bit_cast<float>(bits);
    double rounded = 0;
    // The table stays the one the exhaustive run found for the fast path as it is.
    EXPECT_FALSE(diameter_power::RoundsAlike(diameter_power::FastApproximation(D), diameter_power::kFastBound, rounded))
        << Describe(bits);
    EXPECT_TRUE(
        diameter_power::RoundsAlike(diameter_power::AccurateApproximation(D), diameter_power::kAccurateBound, rounded))
        << Describe(bits);
    EXPECT_EQ(Bits(DiameterPower(D)), Bits(reference.Nearest(D))) << Describe(bits);
  }
}

// Both paths keep within their bounds, measured against MPFR at 300 bits.
TEST(DiameterPower, BothPathsKeepWithinTheirBounds) {
  std::mt19937 engine(1067);
  Reference exact(300);
  double fastLargest = 0, accurateLargest = 0;
  auto check = [&](std::uint32_t bits) {
    const float D = std::bit_cast<float>(bits);
    const double fast = exact.RelativeError(D, diameter_power::FastApproximation(D));
    const double accurate = exact.RelativeError(D, diameter_power::AccurateApproximation(D));
    EXPECT_LE(fast, diameter_power::kFastBound) << Describe(bits);
    EXPECT_LE(accurate, diameter_power::kAccurateBound) << Describe(bits);
    fastLargest = std::max(fastLargest, fast);
    accurateLargest = std::max(accurateLargest, accurate);
  };
  for (int i = 0; i < 30000; ++i) check(RandomPositiveSingle(engine));
  for (const std::uint32_t bits : kHardCases) check(bits);
  // Well inside, as the error analysis beside the code says.
  EXPECT_LT(fastLargest, diameter_power::kFastBound / 4);
  EXPECT_LT(accurateLargest, diameter_power::kAccurateBound / 4);
}

}  // namespace
