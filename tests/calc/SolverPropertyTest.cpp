// Every solver against its definition: the answer keeps within the limit, reads
// back from its own field text, and its neighbour on the field's grid (the next
// smaller diameter, the next larger flow, length or roughness) does not keep
// within the limit. Checked with the field's own reading and ComputePressureDrop,
// never with the solvers' grid.
#include "calc/SolveMissingQuantity.h"

#include "calc/ComputePressureDrop.h"
#include "form/FormatFieldNumber.h"
#include "tests/FieldNeighbours.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace {

using namespace field_neighbours;

constexpr double kInf = std::numeric_limits<double>::infinity();

std::size_t Slot(Quantity q) { return static_cast<std::size_t>(q); }

double HeadLossWith(QuantityValues values, Quantity unknown, double x) {
  values[Slot(unknown)] = x;
  return ComputePressureDrop(values[Slot(Quantity::kLength)], values[Slot(Quantity::kManningN)],
                             static_cast<float>(values[Slot(Quantity::kDiameter)]), values[Slot(Quantity::kFlow)]);
}

std::string Describe(Quantity unknown, const QuantityValues& v) {
  char text[256];
  std::snprintf(text, sizeof text, "solving %s from L=%.17g n=%.17g D=%.9g Q=%.17g h=%.17g",
                std::string(FieldOf(unknown).name).c_str(), v[0], v[1], v[2], v[3], v[4]);
  return text;
}

bool Meets(double headLoss, double limit) { return headLoss <= limit; }

// The solver's answer for `unknown` measured against its definition.
testing::AssertionResult MeetsDefinition(Quantity unknown, const QuantityValues& known, const Solved<double>& answer) {
  const double limit = known[Slot(Quantity::kHeadLoss)];
  const bool diameter = unknown == Quantity::kDiameter;
  if (!answer) {
    switch (*answer.failure) {
      case SolveFailure::kEveryValueMeets: {
        // The extreme value in the direction the search moves keeps within the limit too.
        const double extreme =
            diameter ? static_cast<double>(std::numeric_limits<float>::denorm_min()) : kLargestDouble;
        if (Meets(HeadLossWith(known, unknown, extreme), limit)) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "said every value meets, but " << extreme << " does not";
      }
      case SolveFailure::kNoValueMeets: {
        const double extreme = diameter ? static_cast<double>(kLargestDiameter) : 0.0;
        if (!Meets(HeadLossWith(known, unknown, extreme), limit)) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "said no value meets, but " << extreme << " does";
      }
      default: return testing::AssertionFailure() << "no answer: " << SolveFailureText(*answer.failure);
    }
  }

  const double x = answer.value;
  const FieldKind kind = FieldOf(unknown).kind;
  const std::string text = FormatFieldNumber(x, FieldPrecision(kind)).c_str();
  const std::optional<double> readBack = HeldFromText(text, kind);
  if (!readBack || std::bit_cast<std::uint64_t>(*readBack) != std::bit_cast<std::uint64_t>(x))
    return testing::AssertionFailure() << "answer " << text << " does not read back to itself";
  const double headLoss = HeadLossWith(known, unknown, x);
  if (!Meets(headLoss, limit))
    return testing::AssertionFailure() << "answer " << text << " gives " << headLoss << ", more than the limit";

  std::optional<double> neighbour;
  if (diameter) {
    if (const auto below = NextSmallerDiameter(static_cast<float>(x))) neighbour = static_cast<double>(*below);
  } else {
    neighbour = NextLargerDoubleFieldValue(x);
  }
  if (!neighbour) return testing::AssertionFailure() << "answer " << text << " has no neighbour on the grid";
  const double neighbourLoss = HeadLossWith(known, unknown, *neighbour);
  if (Meets(neighbourLoss, limit))
    return testing::AssertionFailure() << "answer " << text << ", but its neighbour "
                                       << FormatFieldNumber(*neighbour, FieldPrecision(kind)).c_str()
                                       << " meets the limit too (" << neighbourLoss << ")";
  return testing::AssertionSuccess();
}

class SolverProperty : public testing::TestWithParam<Quantity> {};

struct Ranges {
  double lowLog[4], highLog[4];  // log10 ranges of L, n, D, Q
  double factorLog;              // the limit is the section's head loss times up to 10^+-factorLog
};

// Random sections; a third of them with the limit set to their own head loss,
// so answers sit right on a step of the relation.
void CheckRandomRows(Quantity unknown, const Ranges& ranges, std::uint64_t seed, int rows) {
  std::mt19937_64 engine(seed);
  auto logUniform = [&](double lo, double hi) {
    return std::pow(10.0, std::uniform_real_distribution<double>(lo, hi)(engine));
  };
  int answered = 0;
  for (int row = 0; row < rows; ++row) {
    QuantityValues v{};
    for (std::size_t k = 0; k < 4; ++k) v[k] = logUniform(ranges.lowLog[k], ranges.highLog[k]);
    v[Slot(Quantity::kDiameter)] = static_cast<double>(static_cast<float>(v[Slot(Quantity::kDiameter)]));
    const double own = HeadLossWith(v, unknown, v[Slot(unknown)]);
    double limit = row % 3 == 0 ? own : own * logUniform(-ranges.factorLog, ranges.factorLog);
    if (limit < DBL_MIN) limit = 0;  // the field holds no subnormal
    v[Slot(Quantity::kHeadLoss)] = limit;
    const Solved<double> answer = SolveMissingQuantity(unknown, v);
    EXPECT_TRUE(MeetsDefinition(unknown, v, answer)) << Describe(unknown, v);
    if (answer) ++answered;
  }
  // The rows are drawn so that most have an answer; otherwise they test little.
  EXPECT_GT(answered, rows / 2);
}

TEST_P(SolverProperty, HoldsOnRealisticSections) {
  // L 1 m to 10 km, n 0.009 to 0.03, D 10 mm to 3 m, Q 0.01 to 5000 L/s.
  CheckRandomRows(GetParam(),
                  {{0, std::log10(0.009), -2, -2}, {4, std::log10(0.03), std::log10(3.0), std::log10(5000.0)}, 2}, 1,
                  3000);
}

TEST_P(SolverProperty, HoldsAcrossTheFieldsRange) {
  // Tiny and huge values, where the formula's intermediates leave the double
  // range and the diameter reaches subnormal singles.
  CheckRandomRows(GetParam(), {{-120, -120, -45, -120}, {120, 120, 38, 120}, 40}, 2, 3000);
}

// Inputs from the corners of the number formats and from raw bit patterns.
double AnyDouble(std::mt19937_64& engine) {
  static const double kCorners[] = {
      0.0, -0.0, kInf, -kInf, std::numeric_limits<double>::quiet_NaN(), DBL_MIN, DBL_MAX, 4.9e-324, 1.0, 1e-300, 1e300};
  const std::uint64_t bits = engine();
  switch (bits % 4) {
    case 0: return kCorners[(bits >> 8) % std::size(kCorners)];
    case 1: return std::bit_cast<double>(engine());
    default: return std::fabs(std::bit_cast<double>(engine()));  // mostly valid inputs
  }
}

double AnyDiameter(std::mt19937_64& engine) {
  const auto bits = static_cast<std::uint32_t>(engine());
  const float d = bits % 3 == 0 ? std::bit_cast<float>(static_cast<std::uint32_t>(engine()))
                                : std::fabs(std::bit_cast<float>(static_cast<std::uint32_t>(engine())));
  return static_cast<double>(d);
}

// What the solvers must refuse, said independently of them.
bool Refusable(const QuantityValues& v, Quantity unknown) {
  for (std::size_t k = 0; k < v.size(); ++k) {
    if (k == Slot(unknown)) continue;
    const double x = v[k];
    if (std::isnan(x) || (x != 0 && std::fabs(x) < DBL_MIN && k != Slot(Quantity::kDiameter)) || x < 0) return true;
  }
  return false;
}

// Whatever the inputs, a solver ends with an answer that meets its definition,
// or with a reason that the inputs or the limit justify.
TEST_P(SolverProperty, HoldsOnArbitraryInputs) {
  const Quantity unknown = GetParam();
  std::mt19937_64 engine(3);
  for (int row = 0; row < 5000; ++row) {
    QuantityValues v{AnyDouble(engine), AnyDouble(engine), AnyDiameter(engine), AnyDouble(engine), AnyDouble(engine)};
    const Solved<double> answer = SolveMissingQuantity(unknown, v);
    const bool decided =
        answer || answer.failure == SolveFailure::kEveryValueMeets || answer.failure == SolveFailure::kNoValueMeets;
    if (decided) {
      EXPECT_FALSE(Refusable(v, unknown)) << Describe(unknown, v);
      EXPECT_TRUE(MeetsDefinition(unknown, v, answer)) << Describe(unknown, v);
    } else {
      EXPECT_TRUE(Refusable(v, unknown)) << Describe(unknown, v) << ": " << SolveFailureText(*answer.failure);
    }
  }
}

struct EdgeRow {
  const char* what;
  Quantity unknown;
  double L, n;
  float D;
  double Q, h;
  std::optional<double> expected;  // the exact answer, where it is known
};

constexpr float kSmallestSingle = std::numeric_limits<float>::denorm_min();

// Rows picked for where the relation or the grid changes character.
const EdgeRow kEdgeRows[] = {
    {"limit 0: the largest flow whose head loss underflows to zero", Quantity::kFlow, 1000, 0.013, 0.3f, 0, 0, {}},
    {"limit 0: only L = 0 keeps within it", Quantity::kLength, 0, 0.013, 0.3f, 100, 0, 0.0},
    {"limit 0: the largest roughness whose head loss underflows", Quantity::kManningN, 1000, 0, 0.3f, 100, 0, {}},
    {"the flow's square leaves the double range", Quantity::kFlow, 1e-200, 1e-100, 1.0f, 0, 3, {}},
    {"the length's head loss is computed past the double range", Quantity::kLength, 0, 1e100, 1e-30f, 1e100, 1e300, {}},
    {"the largest single diameter", Quantity::kDiameter, 1000, 0.013, 0, 200,
     ComputePressureDrop(1000, 0.013, kLargestDiameter, 200), static_cast<double>(kLargestDiameter)},
    {"a diameter near the largest single", Quantity::kDiameter, 1000, 0.013, 0, 200,
     ComputePressureDrop(1000, 0.013, 3e38f, 200), static_cast<double>(3e38f)},
    {"a subnormal diameter, singles denser than decimals", Quantity::kDiameter, 1000, 1e-100, 0, 200,
     ComputePressureDrop(1000, 1e-100, 1e-39f, 200), static_cast<double>(1e-39f)},
    {"a subnormal diameter, decimals denser than singles", Quantity::kDiameter, 1000, 1e-110, 0, 200,
     ComputePressureDrop(1000, 1e-110, 21 * kSmallestSingle, 200), static_cast<double>(21 * kSmallestSingle)},
    {"the second smallest single diameter", Quantity::kDiameter, 1000, 1e-110, 0, 200,
     ComputePressureDrop(1000, 1e-110, 2 * kSmallestSingle, 200), static_cast<double>(2 * kSmallestSingle)},
};

TEST(SolverEdgeRows, HoldTheDefinition) {
  for (const EdgeRow& row : kEdgeRows) {
    SCOPED_TRACE(row.what);
    const QuantityValues known = {row.L, row.n, static_cast<double>(row.D), row.Q, row.h};
    const Solved<double> answer = SolveMissingQuantity(row.unknown, known);
    ASSERT_TRUE(answer) << SolveFailureText(answer.failure.value_or(SolveFailure::kNotAFieldValue));
    EXPECT_TRUE(MeetsDefinition(row.unknown, known, answer)) << Describe(row.unknown, known);
    if (row.expected) {
      EXPECT_EQ(answer.value, *row.expected);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EachUnknown, SolverProperty,
                         testing::Values(Quantity::kLength, Quantity::kManningN, Quantity::kDiameter, Quantity::kFlow),
                         [](const testing::TestParamInfo<Quantity>& info) {
                           return std::string(FieldOf(info.param).name);
                         });

}  // namespace
