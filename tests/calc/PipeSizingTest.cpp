#include "calc/PipeSizing.h"

#include "calc/ComputePressureDrop.h"
#include "calc/FlowVelocityAndGradient.h"
#include "calc/PipeCatalogue.h"
#include "calc/SmallestStandardSize.h"
#include "res/StandardSizes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <random>

namespace {

PipeSeries ShippedSeries(const char* file) {
  std::ifstream in(std::filesystem::path(KORVALE_PIPES_FOLDER) / file, std::ios::binary);
  const ParsedPipeSeries parsed =
      ParsePipeSeries(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
  EXPECT_TRUE(parsed.series) << file;
  return parsed.series.value_or(PipeSeries{});
}

// The first size that qualifies, by looking at each in turn with the rule written out.
std::optional<std::size_t> FirstQualifyingByScan(const PipeSeries& series, double L, double n, double Q, double h,
                                                 const VelocityLimit& limit) {
  for (std::size_t i = 0; i < series.sizes.size(); ++i) {
    const PipeSize& size = series.sizes[i];
    const double v = FlowVelocity(size.D, Q);
    double vmax = std::numeric_limits<double>::infinity();
    if (limit.kind == VelocityLimit::Kind::kMaximum) vmax = limit.maximum;
    if (limit.kind == VelocityLimit::Kind::kBuildingSupply)
      vmax = BuildingSupplyVelocityLimit(size.nominal, series.sizePrefix == "dn");
    if (ComputePressureDrop(L, n, size.D, Q) <= h && v <= vmax) return i;
  }
  return std::nullopt;
}

TEST(PipeSizing, IsTheFirstSizeThatMeetsEveryLimit) {
  const PipeSeries pe = ShippedSeries("pe100-sdr17.csv");
  const PipeSeries iron = ShippedSeries("ductile-iron-gbt13295.csv");
  const PipeSeries nominal = NominalPipeSeries(kStandardSizes);
  const VelocityLimit limits[] = {
      {VelocityLimit::Kind::kNone, 0, 0.6},
      {VelocityLimit::Kind::kMaximum, 1.5, 0.6},
      {VelocityLimit::Kind::kBuildingSupply, 0, 0.6},
  };
  std::mt19937_64 engine(31);
  auto logUniform = [&](double lo, double hi) {
    return std::pow(10.0, std::uniform_real_distribution<double>(std::log10(lo), std::log10(hi))(engine));
  };
  for (int row = 0; row < 6000; ++row) {
    const PipeSeries& series = row % 3 == 0 ? pe : row % 3 == 1 ? iron : nominal;
    const VelocityLimit& limit = limits[(row / 3) % 3];
    const double L = logUniform(1, 1e4), n = logUniform(0.009, 0.03), Q = logUniform(0.01, 2000);
    // Limits right at a size's own head loss half of the time: the boundary case.
    const PipeSize& at = series.sizes[static_cast<std::size_t>(row) % series.sizes.size()];
    const double h = row % 2 == 0 ? ComputePressureDrop(L, n, at.D, Q) : logUniform(1e-3, 1e3);
    const PipeSizing sizing = SmallestPipeSize(series, L, n, Q, h, limit);
    const std::optional<std::size_t> expected = FirstQualifyingByScan(series, L, n, Q, h, limit);
    SCOPED_TRACE(series.name + " L=" + std::to_string(L) + " n=" + std::to_string(n) + " Q=" + std::to_string(Q) +
                 " h=" + std::to_string(h));
    if (expected) {
      ASSERT_TRUE(sizing) << SolveFailureText(*sizing.failure);
      EXPECT_EQ(sizing.index, *expected);
      const PipeSize& size = series.sizes[sizing.index];
      EXPECT_EQ(sizing.check.headLoss, ComputePressureDrop(L, n, size.D, Q));
      EXPECT_EQ(sizing.check.velocity, FlowVelocity(size.D, Q));
      EXPECT_TRUE(Qualifies(sizing.check.verdict));
    } else {
      ASSERT_FALSE(sizing);
      EXPECT_EQ(*sizing.failure, SolveFailure::kNoStandardSizeMeets);
      EXPECT_NE(sizing.unmet, UnmetLimit::kNone);
    }
  }
}

TEST(PipeSizing, OnTheNominalSeriesWithoutAVelocityLimitItIsTodaysStandardSize) {
  const PipeSeries nominal = NominalPipeSeries(kStandardSizes);
  std::mt19937_64 engine(7);
  std::uniform_real_distribution<double> unit(0, 1);
  for (int row = 0; row < 3000; ++row) {
    const double L = 1 + 5000 * unit(engine), n = 0.009 + 0.02 * unit(engine), Q = 500 * unit(engine) * unit(engine);
    const double h = 20 * unit(engine) * unit(engine);
    const Solved<int> dn = SmallestStandardSize(kStandardSizes, L, n, Q, h);
    const PipeSizing sizing = SmallestPipeSize(nominal, L, n, Q, h, {});
    ASSERT_EQ(static_cast<bool>(dn), static_cast<bool>(sizing));
    if (dn) {
      EXPECT_EQ(nominal.sizes[sizing.index].nominal, dn.value);
    }
  }
}

TEST(PipeSizing, TheVerdictSaysWhichLimitFails) {
  const PipeSeries pe = ShippedSeries("pe100-sdr17.csv");
  const PipeSize& dn110 = pe.sizes[6];  // d_j 96.8 mm
  ASSERT_EQ(dn110.nominal, 110);
  const double h110 = ComputePressureDrop(100, 0.009, dn110.D, 10);  // 10 L/s: v = 1.359 m/s
  const VelocityLimit building{VelocityLimit::Kind::kBuildingSupply, 0, 0.6};
  const VelocityLimit atOne{VelocityLimit::Kind::kMaximum, 1.0, 0.6};
  struct Case {
    const char* why;
    double Q, h;
    VelocityLimit limit;
    SizeVerdict verdict;
  };
  const Case cases[] = {
      {"within both", 10, h110, building, SizeVerdict::kMeets},
      {"h just exceeded", 10, std::nextafter(h110, 0.0), building, SizeVerdict::kHeadLossExceeds},
      {"v over a typed maximum", 10, h110, atOne, SizeVerdict::kVelocityExceeds},
      {"both", 10, std::nextafter(h110, 0.0), atOne, SizeVerdict::kBothExceed},
      {"slow flow flagged", 2, h110, building, SizeVerdict::kVelocityLow},
      {"no limit, no velocity verdict but the low flag", 2, h110, {}, SizeVerdict::kVelocityLow},
      {"a minimum of one's own", 10, h110, {VelocityLimit::Kind::kNone, 0, 1.5}, SizeVerdict::kVelocityLow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(CheckPipeSize(pe, dn110, 100, 0.009, c.Q, c.h, c.limit).verdict, c.verdict);
  }
  EXPECT_EQ(CheckPipeSize(pe, dn110, 100, 0.009, 10, h110, building).maxVelocity, 1.8);
  EXPECT_EQ(CheckPipeSize(pe, dn110, 100, 0.009, 10, h110, {}).maxVelocity, std::numeric_limits<double>::infinity());
}

TEST(PipeSizing, BuildingSupplyBands) {
  struct Case {
    int nominal;
    bool byOutside;
    double limit;
  };
  const Case cases[] = {
      {15, false, 1.0}, {20, false, 1.0},   {25, false, 1.2}, {40, false, 1.2}, {50, false, 1.5}, {65, false, 1.5},
      {80, false, 1.8}, {2000, false, 1.8}, {20, true, 1.0},  {25, true, 1.0},  {32, true, 1.2},  {50, true, 1.2},
      {63, true, 1.5},  {75, true, 1.5},    {90, true, 1.8},  {630, true, 1.8},
  };
  for (const Case& c : cases)
    EXPECT_EQ(BuildingSupplyVelocityLimit(c.nominal, c.byOutside), c.limit)
        << c.nominal << (c.byOutside ? " dn" : " DN");
}

TEST(PipeSizing, NoSizeMeetsSaysWhichLimit) {
  const PipeSeries pe = ShippedSeries("pe100-sdr17.csv");
  const VelocityLimit building{VelocityLimit::Kind::kBuildingSupply, 0, 0.6};
  // A river: the largest size loses too much and runs too fast.
  PipeSizing sizing = SmallestPipeSize(pe, 1000, 0.009, 1e5, 1, building);
  EXPECT_EQ(sizing.failure, SolveFailure::kNoStandardSizeMeets);
  EXPECT_EQ(sizing.unmet, UnmetLimit::kHeadLossAndVelocity);
  // A short run with head to spare, but dn630 (555.2 mm) runs 1000 L/s at 4.1 m/s.
  sizing = SmallestPipeSize(pe, 1, 0.009, 1000, 100, building);
  EXPECT_EQ(sizing.unmet, UnmetLimit::kVelocity);
  sizing = SmallestPipeSize(pe, 1e5, 0.009, 100, 0.001, building);
  EXPECT_EQ(sizing.unmet, UnmetLimit::kHeadLoss);
}

TEST(PipeSizing, RefusesWhatTheStandardSizeSolverRefuses) {
  const PipeSeries pe = ShippedSeries("pe100-sdr17.csv");
  const double nan = std::nan("");
  EXPECT_EQ(SmallestPipeSize(pe, 1000, -0.013, 200, 3, {}).failure, SolveFailure::kNegativeInput);
  EXPECT_EQ(SmallestPipeSize(pe, 1000, 0.013, 200, -3, {}).failure, SolveFailure::kNegativeLimit);
  EXPECT_EQ(SmallestPipeSize(pe, 1000, 0.013, nan, 3, {}).failure, SolveFailure::kNotAFieldValue);
  EXPECT_EQ(SmallestPipeSize(pe, 1000, 0.013, 20, 3, {VelocityLimit::Kind::kMaximum, nan, 0.6}).failure,
            SolveFailure::kNotAFieldValue);
  EXPECT_EQ(SmallestPipeSize(pe, 1000, 0.013, 20, 3, {VelocityLimit::Kind::kMaximum, -1, 0.6}).failure,
            SolveFailure::kNegativeLimit);
  EXPECT_EQ(SmallestPipeSize(PipeSeries{}, 1000, 0.013, 20, 3, {}).failure, SolveFailure::kNoStandardSizeMeets);
  // No flow: the smallest size will do, its velocity flagged as low.
  const PipeSizing still = SmallestPipeSize(pe, 1000, 0.013, 0, 0, {VelocityLimit::Kind::kBuildingSupply, 0, 0.6});
  ASSERT_TRUE(still);
  EXPECT_EQ(still.index, 0u);
  EXPECT_EQ(still.check.verdict, SizeVerdict::kVelocityLow);
}

}  // namespace
