// The formulas' powers by tables made for each exponent (DiameterPower487,
// DiameterPowerSixteenThirds, FlowPower1852, FlowPower185) against MPFR and
// against FormulaPower, which they replace in the formulas: the same bits.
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
#include <span>
#include <string>

namespace {

using diameter_power::Approximation;

#ifdef KORVALE_SMALL_SAMPLES
constexpr int kMpfrSample = 4000;  // under the sanitizers
constexpr int kSameBitsSample = 40000;
#else
constexpr int kMpfrSample = 100000;
constexpr int kSameBitsSample = 2000000;
#endif

std::uint64_t Bits(double x) { return std::bit_cast<std::uint64_t>(x); }

std::string Describe(double x) {
  char text[64];
  std::snprintf(text, sizeof text, "x = %a (0x%016llx)", x, static_cast<unsigned long long>(Bits(x)));
  return text;
}

// |hi + lo - x^y| / x^y at 300 bits.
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

  double RelativeError(double x, Approximation a) {
    mpfr_set_d(x_, x, MPFR_RNDN);
    mpfr_pow(p_, x_, y_, MPFR_RNDN);
    mpfr_set_d(e_, a.hi, MPFR_RNDN);
    mpfr_add_d(e_, e_, a.lo, MPFR_RNDN);
    mpfr_sub(e_, e_, p_, MPFR_RNDN);
    mpfr_div(e_, e_, p_, MPFR_RNDN);
    return std::fabs(mpfr_get_d(e_, MPFR_RNDN));
  }

  double Nearest(double x) {
    mpfr_set_d(x_, x, MPFR_RNDN);
    mpfr_pow(p_, x_, y_, MPFR_RNDN);
    return mpfr_get_d(p_, MPFR_RNDN);
  }

private:
  mpfr_t x_, y_, p_, e_;
};

struct FlowCase {
  const char* name;
  diameter_power::FlowExponent which;
  double (*power)(double);
  double y;
};
const FlowCase kFlows[] = {
    {"1.852", diameter_power::FlowExponent::k1852, FlowPower1852, 1.852},
    {"1.85", diameter_power::FlowExponent::k185, FlowPower185, 1.85},
};

// Half over every bit pattern of the fast path's range [2^-126, 2^128), half
// over the ratios q / C the sections give, 1e-11 to 1e-1.
double FlowSample(std::mt19937_64& engine, int i) {
  if (i % 2 == 0)
    return std::bit_cast<double>(
        std::uniform_int_distribution<std::uint64_t>(0x3810000000000000, 0x47EFFFFFFFFFFFFF)(engine));
  const double t = std::uniform_real_distribution<double>(-11, -1)(engine);
  return std::bit_cast<double>((Bits(std::pow(10.0, t)) & ~std::uint64_t{0xFFFFF}) | (engine() & 0xFFFFF));
}

TEST(FlowPower, FastPathWithinItsBoundAgainstMpfr) {
  for (const FlowCase& c : kFlows) {
    Reference reference({c.y, 0});
    std::mt19937_64 engine(1852);
    double worst = 0;
    for (int i = 0; i < kMpfrSample; ++i) {
      const double x = FlowSample(engine, i);
      const double error = reference.RelativeError(x, diameter_power::FlowFastApproximation(c.which, x));
      worst = std::fmax(worst, error);
      ASSERT_LE(error, diameter_power::kFlowFastBound) << Describe(x) << ", y = " << c.name;
    }
    std::printf("y = %s: the fast path's largest error 2^%.1f\n", c.name, std::log2(worst));
  }
}

// FormulaPower is correctly rounded (FormulaPowerTest); the flow powers must give its bits.
TEST(FlowPower, SameBitsAsFormulaPower) {
  for (const FlowCase& c : kFlows) {
    std::mt19937_64 engine(185);
    for (int i = 0; i < kSameBitsSample; ++i) {
      const double x = FlowSample(engine, i);
      ASSERT_EQ(Bits(c.power(x)), Bits(FormulaPower(x, {c.y, 0}))) << Describe(x) << ", y = " << c.name;
    }
  }
}

// Where the rounding is hardest: the search's hard cases for these exponents,
// x near one (whose powers lie near a middle by construction), the ends of the
// fast path's range, and every kind of special value.
TEST(FlowPower, HardCasesEdgesAndSpecialValues) {
  struct HardCase {
    int exponent;
    std::uint64_t x;
  };
  constexpr HardCase kHardCases[] = {
#include "FormulaPowerHardCases.inc"
  };
  const double kInf = std::numeric_limits<double>::infinity();
  for (int k = 0; k < 2; ++k) {
    const FlowCase& c = kFlows[k];
    Reference reference({c.y, 0});
    auto same = [&](double x) {
      ASSERT_EQ(Bits(c.power(x)), Bits(FormulaPower(x, {c.y, 0}))) << Describe(x) << ", y = " << c.name;
    };
    for (const HardCase& h : kHardCases) {
      if (h.exponent != k) continue;
      const double x = std::bit_cast<double>(h.x);
      same(x);
      const double nearest = reference.Nearest(x);
      if (std::fabs(nearest) >= 0x1p-1022) {
        EXPECT_EQ(Bits(c.power(x)), Bits(nearest)) << Describe(x);
      }
    }
    for (int j = 1; j < 2000; ++j) {
      same(1 - j * 0x1p-53);
      same(1 + j * 0x1p-52);
    }
    for (const double x :
         {0x1p-126, std::nextafter(0x1p-126, 0.0), 0x1p128, std::nextafter(0x1p128, 0.0), 1.0, 2.0, 0.5, 1e-300, 1e300,
          0x1p-1074, std::numeric_limits<double>::max(), 0.0, -0.0, -1.0, kInf, -kInf})
      same(x);
    for (const std::uint64_t nan : {0x7FF8000000000000ULL, 0x7FF0000000000123ULL, 0xFFF8000000000001ULL})
      same(std::bit_cast<double>(nan));
  }
}

struct DiameterCase {
  const char* name;
  diameter_power::Exponent which;
  double (*power)(float);
  DoubleDouble y;
};
const DiameterCase kDiameters[] = {
    {"4.87", diameter_power::Exponent::k487, DiameterPower487, {4.87, 0}},
    {"16/3", diameter_power::Exponent::kSixteenThirds, DiameterPowerSixteenThirds, formula_power::kSixteenThirds},
};

// The singles whose power the fast paths leave to the accurate ones, as
// diameter_power_exhaustive --exponent found them: each exponent's list.
constexpr std::uint32_t kHardSingles487[] = {
#include "DiameterPower487HardCases.inc"
};
constexpr std::uint32_t kHardSinglesSixteenThirds[] = {
#include "DiameterPowerSixteenThirdsHardCases.inc"
};

TEST(FormulaDiameterPower, BothPathsWithinTheirBoundsAgainstMpfr) {
  for (const DiameterCase& c : kDiameters) {
    Reference reference(c.y);
    std::mt19937 engine(487);
    for (int i = 0; i < kMpfrSample; ++i) {
      const float D = std::bit_cast<float>(std::uniform_int_distribution<std::uint32_t>(1, 0x7F7FFFFF)(engine));
      const auto x = static_cast<double>(D);
      ASSERT_LE(reference.RelativeError(x, diameter_power::FastApproximation(c.which, D)), diameter_power::kFastBound)
          << Describe(x) << ", y = " << c.name;
      ASSERT_LE(reference.RelativeError(x, diameter_power::AccurateApproximation(c.which, D)),
                diameter_power::kAccurateBound)
          << Describe(x) << ", y = " << c.name;
    }
  }
}

TEST(FormulaDiameterPower, SameBitsAsFormulaPower) {
  for (const DiameterCase& c : kDiameters) {
    auto same = [&](float D) {
      ASSERT_EQ(Bits(c.power(D)), Bits(FormulaPower(static_cast<double>(D), c.y)))
          << Describe(static_cast<double>(D)) << ", y = " << c.name;
    };
    std::mt19937 engine(163);
    for (int i = 0; i < kSameBitsSample; ++i)
      same(std::bit_cast<float>(std::uniform_int_distribution<std::uint32_t>(1, 0x7F7FFFFF)(engine)));
    Reference reference(c.y);
    const bool first = c.which == diameter_power::Exponent::k487;
    for (const std::uint32_t bits : first ? std::span<const std::uint32_t>(kHardSingles487)
                                          : std::span<const std::uint32_t>(kHardSinglesSixteenThirds)) {
      const float D = std::bit_cast<float>(bits);
      same(D);
      EXPECT_EQ(Bits(c.power(D)), Bits(reference.Nearest(static_cast<double>(D)))) << bits;
    }
    const float kInf = std::numeric_limits<float>::infinity();
    for (const float D : {0.0f, -0.0f, 1.0f, -1.0f, kInf, -kInf, std::numeric_limits<float>::denorm_min(),
                          std::numeric_limits<float>::max(), 0.05f, 1e-30f})
      same(D);
  }
}

}  // namespace
