// The solvers of every formula against their definition, on realistic
// sections: the answer keeps within the limit, reads back from its own field
// text, and its neighbour on the field's grid in the direction the search
// moves (the next smaller diameter or C, the next larger flow, length, n or e)
// does not. Checked with the field's reading and FormulaHeadLoss alone.
#include "calc/FormulaSolvers.h"

#include "calc/SolveMissingQuantity.h"
#include "form/FormatFieldNumber.h"
#include "form/ParseFieldNumber.h"
#include "tests/FieldNeighbours.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <tuple>

namespace {

using namespace field_neighbours;

std::size_t Slot(Quantity q) { return static_cast<std::size_t>(q); }

double LossWith(const FormulaChoice& choice, QuantityValues v, Quantity unknown, double x) {
  v[Slot(unknown)] = x;
  return FormulaHeadLoss(choice.formula, v[Slot(Quantity::kManningN)], v[Slot(Quantity::kLength)],
                         static_cast<float>(v[Slot(Quantity::kDiameter)]), v[Slot(Quantity::kFlow)],
                         choice.temperature);
}

// The next smaller value a double field shows below x > 0.
std::optional<double> NextSmallerDoubleFieldValue(double x) {
  return HeldFromText(SteppedDecimal(x, kDoubleFieldPrecision, -1), FieldKind::kDouble);
}

testing::AssertionResult MeetsDefinition(const FormulaChoice& choice, Quantity unknown, const QuantityValues& v,
                                         const Solved<double>& answer) {
  if (!answer) return testing::AssertionFailure() << "no answer: " << SolveFailureText(*answer.failure);
  const double limit = v[Slot(Quantity::kHeadLoss)];
  const double x = answer.value;
  const FieldKind kind = FieldOf(unknown).kind;
  const std::string text = FormatFieldNumber(x, FieldPrecision(kind)).c_str();
  const std::optional<double> back = HeldFromText(text, kind);
  if (!back || std::bit_cast<std::uint64_t>(*back) != std::bit_cast<std::uint64_t>(x))
    return testing::AssertionFailure() << "answer " << text << " does not read back to itself";
  if (!(LossWith(choice, v, unknown, x) <= limit))
    return testing::AssertionFailure() << "answer " << text << " exceeds the limit";
  const bool smaller =
      unknown == Quantity::kDiameter ||
      (unknown == Quantity::kManningN && InfoOf(choice.formula).coefficient == CoefficientKind::kHazenWilliamsC);
  std::optional<double> neighbour;
  if (unknown == Quantity::kDiameter) {
    if (const auto below = NextSmallerDiameter(static_cast<float>(x))) neighbour = static_cast<double>(*below);
  } else {
    neighbour = smaller ? NextSmallerDoubleFieldValue(x) : NextLargerDoubleFieldValue(x);
  }
  if (!neighbour) return testing::AssertionFailure() << "answer " << text << " has no neighbour";
  if (LossWith(choice, v, unknown, *neighbour) <= limit)
    return testing::AssertionFailure() << "answer " << text << ", but its neighbour "
                                       << FormatFieldNumber(*neighbour, FieldPrecision(kind)).c_str()
                                       << " keeps within the limit too";
  return testing::AssertionSuccess();
}

class FormulaSolver : public testing::TestWithParam<std::tuple<Formula, Quantity>> {};

TEST_P(FormulaSolver, MeetsItsDefinitionOnRealisticSections) {
  const auto [formula, unknown] = GetParam();
  const FormulaChoice choice{formula, 15};
  std::mt19937_64 engine(static_cast<std::uint64_t>(formula) * 10 + Slot(unknown));
  auto logUniform = [&](double lo, double hi) {
    return std::pow(10.0, std::uniform_real_distribution<double>(std::log10(lo), std::log10(hi))(engine));
  };
  const CoefficientKind kind = InfoOf(formula).coefficient;
  int answered = 0;
  constexpr int kRows = 300;
  for (int row = 0; row < kRows; ++row) {
    QuantityValues v{};
    v[Slot(Quantity::kLength)] = logUniform(1, 10000);
    v[Slot(Quantity::kManningN)] = kind == CoefficientKind::kHazenWilliamsC ? logUniform(80, 150)
                                   : kind == CoefficientKind::kRoughnessMm  ? logUniform(0.0015, 3)
                                                                            : logUniform(0.009, 0.03);
    v[Slot(Quantity::kDiameter)] = static_cast<double>(static_cast<float>(logUniform(0.015, 2)));
    v[Slot(Quantity::kFlow)] = logUniform(0.01, 5000);
    const double own = LossWith(choice, v, unknown, v[Slot(unknown)]);
    v[Slot(Quantity::kHeadLoss)] = row % 3 == 0 ? own : own * logUniform(0.1, 10);
    const Solved<double> answer = SolveMissingQuantityWith(choice, unknown, v);
    if (!answer &&
        (*answer.failure == SolveFailure::kEveryValueMeets || *answer.failure == SolveFailure::kNoValueMeets))
      continue;  // a limit beyond what the field can reach: the calculator's solvers' tests cover those
    EXPECT_TRUE(MeetsDefinition(choice, unknown, v, answer))
        << InfoOf(formula).name << " L=" << v[0] << " c=" << v[1] << " D=" << v[2] << " Q=" << v[3] << " h=" << v[4];
    if (answer) ++answered;
  }
  EXPECT_GT(answered, kRows / 2);
}

INSTANTIATE_TEST_SUITE_P(EveryFormula, FormulaSolver,
                         testing::Combine(testing::Values(Formula::kHazenWilliams, Formula::kHazenWilliamsBuilding,
                                                          Formula::kManning, Formula::kDarcyWeisbach),
                                          testing::Values(Quantity::kLength, Quantity::kManningN, Quantity::kDiameter,
                                                          Quantity::kFlow)),
                         [](const auto& info) {
                           std::string name(InfoOf(std::get<0>(info.param)).name);
                           for (char& c : name)
                             if (c == '-') c = '_';
                           return name + "_" + std::string(FieldOf(std::get<1>(info.param)).name);
                         });

// korvale is the calculator's solvers, answer for answer.
TEST(FormulaSolver, KorvaleIsTheCalculatorsSolvers) {
  const QuantityValues v{1000, 0.013, 0.5, 200, 3};
  for (const Quantity q :
       {Quantity::kLength, Quantity::kManningN, Quantity::kDiameter, Quantity::kFlow, Quantity::kHeadLoss}) {
    const Solved<double> a = SolveMissingQuantityWith({}, q, v);
    const Solved<double> b = SolveMissingQuantity(q, v);
    ASSERT_EQ(bool(a), bool(b));
    if (a) {
      EXPECT_EQ(std::bit_cast<std::uint64_t>(a.value), std::bit_cast<std::uint64_t>(b.value));
    }
  }
}

TEST(FormulaSolver, RefusesWhatNoPipeHas) {
  const QuantityValues v{1000, 0.1, 0.2, 20, 3};
  EXPECT_EQ(*SolveMissingQuantityWith({Formula::kDarcyWeisbach, 45}, Quantity::kHeadLoss, v).failure,
            SolveFailure::kNotAFieldValue);
  EXPECT_EQ(*SolveMissingQuantityWith({Formula::kDarcyWeisbach, 45}, Quantity::kDiameter, v).failure,
            SolveFailure::kNotAFieldValue);
  EXPECT_TRUE(FormulaRefusal({Formula::kDarcyWeisbach, 45}, 0.1, 0.2).has_value());
  EXPECT_FALSE(FormulaRefusal({Formula::kDarcyWeisbach, 39}, 0.1, 0.2).has_value());
  EXPECT_FALSE(FormulaRefusal({Formula::kHazenWilliams, 45}, 130, 0.2).has_value());
  // 0.8 m of roughness in a 0.2 m pipe: no friction factor.
  EXPECT_TRUE(FormulaRefusal({Formula::kDarcyWeisbach}, 800, 0.2).has_value());
  QuantityValues rough = v;
  rough[Slot(Quantity::kManningN)] = 800;
  const Solved<double> h = SolveMissingQuantityWith({Formula::kDarcyWeisbach}, Quantity::kHeadLoss, rough);
  ASSERT_TRUE(h);
  EXPECT_EQ(std::bit_cast<std::uint64_t>(h.value), std::uint64_t{0xFFF8000000000000});
  QuantityValues negative = v;
  negative[Slot(Quantity::kFlow)] = -20;
  EXPECT_EQ(*SolveMissingQuantityWith({Formula::kHazenWilliams}, Quantity::kHeadLoss, negative).failure,
            SolveFailure::kNegativeInput);
  EXPECT_EQ(*SolveMissingQuantityWith({Formula::kManning}, Quantity::kDiameter, negative).failure,
            SolveFailure::kNegativeInput);
}

TEST(FormulaSolver, StandardSizeIsTheFirstThatMeets) {
  const int series[] = {15, 20, 25, 32, 40, 50, 65, 80, 100, 125, 150, 200, 250, 300};
  for (const Formula f : {Formula::kHazenWilliams, Formula::kManning, Formula::kDarcyWeisbach}) {
    const double c = f == Formula::kHazenWilliams ? 130 : f == Formula::kManning ? 0.011 : 0.05;
    const Solved<int> dn = SmallestStandardSizeWith({f}, series, c, 100, 10, 2);
    ASSERT_TRUE(dn) << InfoOf(f).name;
    EXPECT_LE(FormulaHeadLoss(f, c, 100, static_cast<float>(dn.value / 1000.0), 10), 2);
    const int* at = std::find(std::begin(series), std::end(series), dn.value);
    ASSERT_NE(at, std::begin(series));
    EXPECT_GT(FormulaHeadLoss(f, c, 100, static_cast<float>(at[-1] / 1000.0), 10), 2);
  }
}

}  // namespace
