#include "calc/SolveMissingQuantity.h"

#include "calc/ComputePressureDrop.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kSubnormal = 1e-310;

using enum Quantity;
using enum SolveFailure;

struct NoAnswer {
  const char* what;
  Quantity unknown;
  QuantityValues known;  // L, n, D, Q, h; the unknown's slot is ignored
  SolveFailure reason;
};

const NoAnswer kNoAnswers[] = {
    {"NaN limit", kDiameter, {1000, 0.013, 0, 200, kNaN}, kNotAFieldValue},
    {"NaN length", kFlow, {kNaN, 0.013, 0.3, 0, 3}, kNotAFieldValue},
    {"NaN diameter", kLength, {0, 0.013, kNaN, 200, 3}, kNotAFieldValue},
    {"subnormal flow, which a field reads as zero", kDiameter, {1000, 0.013, 0, kSubnormal, 3}, kNotAFieldValue},
    {"subnormal limit", kManningN, {1000, 0, 0.3, 200, kSubnormal}, kNotAFieldValue},
    {"NaN wins over a negative input", kFlow, {-1000, 0.013, 0.3, 0, kNaN}, kNotAFieldValue},
    {"negative length", kDiameter, {-1000, 0.013, 0, 200, 3}, kNegativeInput},
    {"negative roughness, which enters squared", kFlow, {1000, -0.013, 0.3, 0, 3}, kNegativeInput},
    {"negative flow, which enters squared", kLength, {0, 0.013, 0.3, -200, 3}, kNegativeInput},
    {"negative diameter", kManningN, {1000, 0, -0.3, 200, 3}, kNegativeInput},
    {"negative infinite diameter", kFlow, {1000, 0.013, -kInf, 0, 3}, kNegativeInput},
    {"a negative input wins over a negative limit", kDiameter, {1000, -0.013, 0, 200, -3}, kNegativeInput},
    {"negative limit", kDiameter, {1000, 0.013, 0, 200, -3}, kNegativeLimit},
    {"negative infinite limit", kFlow, {1000, 0.013, 0.3, 0, -kInf}, kNegativeLimit},
    {"no flow: every diameter loses nothing", kDiameter, {1000, 0.013, 0, 0, 3}, kEveryValueMeets},
    {"no roughness: every diameter loses nothing", kDiameter, {1000, 0, 0, 200, 0}, kEveryValueMeets},
    {"zero length: every flow loses nothing", kFlow, {0, 0.013, 0.3, 0, 3}, kEveryValueMeets},
    {"infinite limit: even the smallest diameter meets it", kDiameter, {1000, 0.013, 0, 200, kInf}, kEveryValueMeets},
    {"infinite limit: even the largest length meets it", kLength, {0, 0.013, 0.3, 200, kInf}, kEveryValueMeets},
    {"no flow: every roughness loses nothing", kManningN, {1000, 0, 0.3, 0, 3}, kEveryValueMeets},
    {"the smallest single diameter already meets the limit",
     kDiameter,
     {1000, 1e-110, 0, 200, ComputePressureDrop(1000, 1e-110, std::numeric_limits<float>::denorm_min(), 200)},
     kEveryValueMeets},
    {"limit 0 with flow: no diameter brings the loss to zero", kDiameter, {1000, 0.013, 0, 200, 0}, kNoValueMeets},
    {"a limit only a diameter past the single range meets", kDiameter, {1000, 0.013, 0, 200, 1e-300}, kNoValueMeets},
    {"zero diameter: any flow loses infinitely, none a NaN", kFlow, {1000, 0.013, 0, 0, 3}, kNoValueMeets},
    {"infinite flow: every diameter loses infinitely", kDiameter, {1000, 0.013, 0, kInf, 3}, kNoValueMeets},
    {"infinite length: even zero roughness gives a NaN", kManningN, {kInf, 0, 0.3, 200, 3}, kNoValueMeets},
};

TEST(SolverNoAnswer, SaysWhy) {
  for (const NoAnswer& row : kNoAnswers) {
    SCOPED_TRACE(row.what);
    const Solved<double> answer = SolveMissingQuantity(row.unknown, row.known);
    ASSERT_FALSE(answer) << "answered " << answer.value;
    EXPECT_EQ(*answer.failure, row.reason) << SolveFailureText(*answer.failure);
  }
}

TEST(SolverNoAnswer, EveryReasonHasItsOwnLine) {
  const SolveFailure reasons[] = {kNotAFieldValue,  kNegativeInput, kNegativeLimit,
                                  kEveryValueMeets, kNoValueMeets,  kNoStandardSizeMeets};
  for (const SolveFailure reason : reasons) {
    const std::string_view text = SolveFailureText(reason);
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(text.find('\n'), std::string_view::npos);
    for (const SolveFailure other : reasons) {
      if (other == reason) continue;
      EXPECT_NE(text, SolveFailureText(other));
    }
  }
}

// The head loss itself is never refused: it is the calculator's own result.
TEST(SolverNoAnswer, HeadLossIsAlwaysTheCalculatorsResult) {
  const Solved<double> h = SolveMissingQuantity(kHeadLoss, {-1000, 0.013, 0.3, 100, kNaN});
  ASSERT_TRUE(h);
  EXPECT_EQ(h.value, ComputePressureDrop(-1000, 0.013, 0.3f, 100));
}

}  // namespace
