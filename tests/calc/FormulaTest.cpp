#include "calc/ColebrookWhite.h"
#include "calc/ComputePressureDrop.h"
#include "calc/DarcyWeisbach.h"
#include "calc/Formula.h"
#include "calc/FormulaPowerTables.h"
#include "calc/WaterViscosity.h"
#include "numeric/IeeeDouble.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

std::uint64_t Bits(double x) { return std::bit_cast<std::uint64_t>(x); }

TEST(Formula, KorvaleIsTheCalculatorsFormulaBitForBit) {
  struct Case {
    double L, n;
    float D;
    double Q;
  };
  // clang-format off
  const Case cases[] = {
      {3000, 0.0135, 0.135474f, 154.217}, {1000, 0.013, 0.5f, 200}, {0, 0.013, 0.5f, 200},
      {1e300, 1e300, 1e-30f, 1e300},      {-5, 0.011, 0.2f, -3},     {kNaN, 0.01, 0.1f, 1},
      {1, kInf, 0.1f, 0},                 {1, 0.01, -0.1f, 1},       {2e-310, 0.01, 0.1f, 1},
  };
  // clang-format on
  for (const Case& c : cases)
    EXPECT_EQ(Bits(FormulaHeadLoss(Formula::kKorvale, c.n, c.L, c.D, c.Q, 55.0)),
              Bits(ComputePressureDrop(c.L, c.n, c.D, c.Q)))
        << c.L << " " << c.n << " " << c.D << " " << c.Q;
}

TEST(Formula, NamesReadBackAndNothingElseReads) {
  for (const Formula f : kFormulas) {
    ASSERT_TRUE(FormulaNamed(InfoOf(f).name).has_value()) << InfoOf(f).name;
    EXPECT_EQ(*FormulaNamed(InfoOf(f).name), f);
    EXPECT_EQ(InfoOf(f).formula, f);
  }
  for (const char* name : {"", "Korvale", "hazen_williams", "hazen-williams ", "darcy", "manning-full"})
    EXPECT_FALSE(FormulaNamed(name).has_value()) << name;
  EXPECT_EQ(InfoOf(Formula::kHazenWilliams).coefficientColumn, "C");
  EXPECT_EQ(InfoOf(Formula::kManning).coefficientColumn, "n");
  EXPECT_EQ(InfoOf(Formula::kDarcyWeisbach).coefficientColumn, "e");
  EXPECT_EQ(InfoOf(Formula::kHazenWilliamsBuilding).gradientUnit, "kPa/m");
}

// Every formula but the calculator's refuses what no pipe has, with the one NaN.
TEST(Formula, NaNAndNegativeInputsGiveTheDefaultNaN) {
  struct Case {
    double coefficient, L;
    float D;
    double Q, T;
  };
  const Case cases[] = {
      {kNaN, 100, 0.1f, 1, 10},   {120, kNaN, 0.1f, 1, 10}, {120, 100, std::numeric_limits<float>::quiet_NaN(), 1, 10},
      {120, 100, 0.1f, kNaN, 10}, {-1, 100, 0.1f, 1, 10},   {120, -100, 0.1f, 1, 10},
      {120, 100, -0.1f, 1, 10},   {120, 100, 0.1f, -1, 10},
  };
  for (const Formula f : kFormulas) {
    if (f == Formula::kKorvale) continue;
    for (const Case& c : cases) {
      // e = 120 mm in a 0.1 m pipe has no friction factor either: use 0.1 mm.
      const double coefficient = f == Formula::kDarcyWeisbach && c.coefficient == 120 ? 0.1 : c.coefficient;
      EXPECT_EQ(Bits(FormulaHeadLoss(f, coefficient, c.L, c.D, c.Q, c.T)), kDefaultNaNBits)
          << InfoOf(f).name << " " << coefficient << " " << c.L << " " << c.D << " " << c.Q;
    }
  }
}

TEST(Formula, NoFlowNoLoss) {
  for (const Formula f : kFormulas) {
    const double coefficient = InfoOf(f).coefficient == CoefficientKind::kHazenWilliamsC ? 130
                               : InfoOf(f).coefficient == CoefficientKind::kRoughnessMm  ? 0.1
                                                                                         : 0.013;
    EXPECT_EQ(Bits(FormulaHeadLoss(f, coefficient, 100, 0.1f, 0.0)), Bits(0.0)) << InfoOf(f).name;
  }
}

TEST(Formula, DarcyWeisbachOnlyWithinTheViscosityTable) {
  EXPECT_EQ(Bits(FormulaHeadLoss(Formula::kDarcyWeisbach, 0.1, 100, 0.1f, 10, -0.5)), kDefaultNaNBits);
  EXPECT_EQ(Bits(FormulaHeadLoss(Formula::kDarcyWeisbach, 0.1, 100, 0.1f, 10, 39.5)), kDefaultNaNBits);
  EXPECT_EQ(Bits(FormulaHeadLoss(Formula::kDarcyWeisbach, 0.1, 100, 0.1f, 10, kNaN)), kDefaultNaNBits);
  EXPECT_TRUE(FormulaHeadLoss(Formula::kDarcyWeisbach, 0.1, 100, 0.1f, 10, 0) > 0);
  EXPECT_TRUE(FormulaHeadLoss(Formula::kDarcyWeisbach, 0.1, 100, 0.1f, 10, 39) > 0);
  // Colder water is more viscous: more loss.
  EXPECT_GT(FormulaHeadLoss(Formula::kDarcyWeisbach, 0.1, 100, 0.1f, 10, 5),
            FormulaHeadLoss(Formula::kDarcyWeisbach, 0.1, 100, 0.1f, 10, 25));
}

TEST(Formula, ViscosityTableAtWholeDegreesAndBetween) {
  EXPECT_EQ(WaterKinematicViscosity(10), 1.3101 / 1000000.0);
  EXPECT_EQ(WaterKinematicViscosity(0), 1.7923 / 1000000.0);
  EXPECT_EQ(WaterKinematicViscosity(39), 0.6711 / 1000000.0);
  EXPECT_EQ(WaterKinematicViscosity(10.5), (1.3101 + 0.5 * (1.2740 - 1.3101)) / 1000000.0);
}

// The formula's gradient is what it multiplies by L.
TEST(Formula, HeadLossIsTheGradientTimesTheLength) {
  const double i = FormulaGradient(Formula::kHazenWilliams, 130, 0.1f, 10);
  EXPECT_EQ(FormulaHeadLoss(Formula::kHazenWilliams, 130, 250, 0.1f, 10), i * 250);
  const double kPa = FormulaGradient(Formula::kHazenWilliamsBuilding, 130, 0.1f, 10);
  EXPECT_EQ(FormulaHeadLoss(Formula::kHazenWilliamsBuilding, 130, 250, 0.1f, 10), kPa * 250 / 9.80665);
  EXPECT_EQ(FormulaGradient(Formula::kManning, 0.011, 0.3f, 50),
            FormulaHeadLoss(Formula::kManning, 0.011, 1, 0.3f, 50));
}

}  // namespace

// Published worked examples, each to the digits its source prints (the sources
// round; the formulas' own digits are checked against mpmath elsewhere).
namespace published {

TEST(Formula, PublishedWorkedExamples) {
  // The Engineering ToolBox, "Hazen-Williams Friction Loss Equation", example:
  // 200 US gal/min in a 3.048 in bore, C = 140, gives 9 ft per 100 ft (its
  // exponent of d is 4.8655; the codes' 4.87 gives 8.87).
  const double usGallonsPerMinute = 200 * 3.785411784 / 60;  // L/s
  const auto bore = static_cast<float>(3.048 * 0.0254);
  EXPECT_NEAR(FormulaGradient(Formula::kHazenWilliams, 140, bore, usGallonsPerMinute) * 100, 9, 0.5);

  // Colebrook's equation for e/D = 0.005 at Re = 100,000: f = 0.031 (Colebrook
  // formula calculator, calculator.7search.cc, worked example); the Moody chart reads the same.
  const double x = ColebrookWhiteRoot(0.005 / 3.7, 2.51 / 100000);
  EXPECT_NEAR(1 / (x * x), 0.031, 0.0005);

  // Laminar flow: f = 64 / Re (Hagen-Poiseuille). 0.05 L/s of water at 10 °C in a
  // 0.1 m pipe: v = 6.366e-3 m/s, Re = 485.9, f = 0.1317.
  EXPECT_NEAR(DarcyFrictionFactor(0.1, 0.1f, 0.05, 10), 0.1317, 0.0001);

  // Manning's full-pipe constant: GB 50013 prints 10.29 for 4^(10/3) / pi^2.
  EXPECT_NEAR(formula_power::kManningFullPipeConstant, 10.29, 0.005);
  EXPECT_EQ(formula_power::kManningFullPipeConstant, 0x1.4965182a143dp+3);

  // The building form is the mains form in kPa: 105 against 10.67 * 9.80665 = 104.6,
  // so the two agree within the codes' rounding, 0.4 % and the exponents' difference.
  const double mains = FormulaHeadLoss(Formula::kHazenWilliams, 130, 100, 0.1f, 10);
  const double building = FormulaHeadLoss(Formula::kHazenWilliamsBuilding, 130, 100, 0.1f, 10);
  EXPECT_NEAR(building / mains, 1.0, 0.03);
}

}  // namespace published
