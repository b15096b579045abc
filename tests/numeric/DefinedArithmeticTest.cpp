#include "numeric/DefinedArithmetic.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

double FromBits(std::uint64_t bits) { return std::bit_cast<double>(bits); }
std::uint64_t Bits(double x) { return std::bit_cast<std::uint64_t>(x); }

enum class Op { kSum, kDifference, kProduct, kQuotient };

double Apply(Op op, double a, double b) {
  switch (op) {
    case Op::kSum: return DefinedSum(a, b);
    case Op::kDifference: return DefinedDifference(a, b);
    case Op::kProduct: return DefinedProduct(a, b);
    case Op::kQuotient: return DefinedQuotient(a, b);
  }
  return 0;
}

struct Case {
  const char* name;
  Op op;
  double a, b;
  std::uint64_t expected;
};

// aarch64 gives 0x7FF8000000000000 for every invalid operation, x86-64 this
// sign's NaN; with two NaN operands the processors pick differently, and the
// compiler may swap the operands of a sum or a product.
const std::uint64_t kDefault = 0xFFF8000000000000;
const double kPositiveQuiet = FromBits(0x7FF8000000000123);
const double kNegativeSignaling = FromBits(0xFFF0000000000456);

const Case kCases[] = {
    {"inf - inf by a sum", Op::kSum, kInf, -kInf, kDefault},
    {"inf - inf", Op::kDifference, kInf, kInf, kDefault},
    {"0 * inf", Op::kProduct, 0.0, kInf, kDefault},
    {"-inf * -0", Op::kProduct, -kInf, -0.0, kDefault},
    {"0 / 0", Op::kQuotient, 0.0, 0.0, kDefault},
    {"-0 / 0", Op::kQuotient, -0.0, 0.0, kDefault},
    {"inf / -inf", Op::kQuotient, kInf, -kInf, kDefault},
    {"a NaN operand is kept", Op::kQuotient, kPositiveQuiet, 2.0, 0x7FF8000000000123},
    {"second operand NaN", Op::kQuotient, 0.0, kPositiveQuiet, 0x7FF8000000000123},
    {"a signaling NaN is quieted", Op::kProduct, 3.0, kNegativeSignaling, 0xFFF8000000000456},
    {"the first of two NaNs, quiet then signaling", Op::kSum, kPositiveQuiet, kNegativeSignaling, 0x7FF8000000000123},
    {"the first of two NaNs, signaling then quiet", Op::kProduct, kNegativeSignaling, kPositiveQuiet,
     0xFFF8000000000456},
    {"numbers as IEEE gives them", Op::kQuotient, 1.0, 3.0, Bits(1.0 / 3.0)},
    {"an infinity is no NaN", Op::kQuotient, 1.0, 0.0, Bits(kInf)},
    {"signed zero kept", Op::kProduct, -0.0, 5.0, Bits(-0.0)},
};

TEST(DefinedArithmetic, NaNsAreTheProgramsWhateverTheProcessor) {
  for (const Case& c : kCases) EXPECT_EQ(Bits(Apply(c.op, c.a, c.b)), c.expected) << c.name;
}

TEST(DefinedArithmetic, SquareRoot) {
  EXPECT_EQ(Bits(DefinedSquareRoot(-1.0)), kDefault);
  EXPECT_EQ(Bits(DefinedSquareRoot(-kInf)), kDefault);
  EXPECT_EQ(Bits(DefinedSquareRoot(-0.0)), Bits(-0.0));
  EXPECT_EQ(Bits(DefinedSquareRoot(kNegativeSignaling)), std::uint64_t{0xFFF8000000000456});
  EXPECT_EQ(DefinedSquareRoot(2.25), 1.5);
}

}  // namespace
