#include "form/FieldDecimalGrid.h"

#include "form/FormatFieldNumber.h"
#include "tests/FieldNeighbours.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

namespace {

using field_neighbours::HeldFromText;
using Index = FieldDecimalGrid::Index;

TEST(FieldDecimalGrid, EndsAreTheFieldsExtremeValues) {
  const FieldDecimalGrid& single = FieldGridOf(FieldKind::kSingle);
  EXPECT_EQ(single.ValueAt(single.first()), std::numeric_limits<float>::denorm_min());
  EXPECT_EQ(HeldFromText("7.00649e-46", FieldKind::kSingle), 0.0);  // the decimal below narrows to zero
  EXPECT_EQ(single.ValueAt(single.last()), static_cast<double>(3.40282e38f));
  EXPECT_EQ(HeldFromText("3.40283e38", FieldKind::kSingle), std::numeric_limits<double>::infinity());

  const FieldDecimalGrid& dbl = FieldGridOf(FieldKind::kDouble);
  EXPECT_EQ(dbl.ValueAt(dbl.first()), 0.0);
  EXPECT_EQ(dbl.ValueAt(dbl.first() + 1), 2.22507385850721e-308);
  EXPECT_EQ(HeldFromText("2.22507385850720e-308", FieldKind::kDouble), std::nullopt);
  EXPECT_EQ(dbl.ValueAt(dbl.last()), 1.79769313486231e308);
  EXPECT_EQ(HeldFromText("1.79769313486232e308", FieldKind::kDouble), std::numeric_limits<double>::infinity());
}

// Every value reads back from its own text, and the next index holds the next
// decimal: the numbering skips no value the field can show and repeats none.
TEST(FieldDecimalGrid, ConsecutiveIndexesAreConsecutiveDecimals) {
  std::mt19937_64 engine(11);
  for (const FieldKind kind : {FieldKind::kSingle, FieldKind::kDouble}) {
    const FieldDecimalGrid& grid = FieldGridOf(kind);
    const int digits = FieldPrecision(kind);
    std::uniform_int_distribution<Index> pick(grid.first() + 1, grid.last() - 1);
    for (int row = 0; row < 20000; ++row) {
      const Index i = pick(engine);
      const double value = grid.ValueAt(i);
      // Among the small subnormal singles several decimals share one single.
      if (kind == FieldKind::kSingle && value < 1e-37) {
        EXPECT_LE(value, grid.ValueAt(i + 1));
        continue;
      }
      SCOPED_TRACE(FormatFieldNumber(value, digits).c_str());
      EXPECT_EQ(HeldFromText(FormatFieldNumber(value, digits).c_str(), kind), value);
      EXPECT_EQ(HeldFromText(field_neighbours::SteppedDecimal(value, digits, +1), kind), grid.ValueAt(i + 1));
    }
  }
}

TEST(FieldDecimalGrid, IndexNearLandsNextToTheValue) {
  std::mt19937_64 engine(12);
  for (const FieldKind kind : {FieldKind::kSingle, FieldKind::kDouble}) {
    const FieldDecimalGrid& grid = FieldGridOf(kind);
    const double lowLog = kind == FieldKind::kSingle ? -37 : -307;
    const double highLog = kind == FieldKind::kSingle ? 38 : 308;
    std::uniform_real_distribution<double> exponent(lowLog, highLog);
    for (int row = 0; row < 20000; ++row) {
      const double x = std::pow(10.0, exponent(engine));
      const Index i = grid.IndexNear(x);
      ASSERT_GT(i, grid.first());
      ASSERT_LT(i, grid.last());
      EXPECT_LE(grid.ValueAt(i - 1), x) << x;
      EXPECT_GE(grid.ValueAt(i + 1), x) << x;
    }
    EXPECT_EQ(grid.IndexNear(std::numeric_limits<double>::quiet_NaN()), grid.first());
    EXPECT_EQ(grid.IndexNear(-1.0), grid.first());
    EXPECT_EQ(grid.IndexNear(std::numeric_limits<double>::infinity()), grid.last());
    EXPECT_EQ(grid.IndexNear(1e-320), kind == FieldKind::kSingle ? grid.first() : grid.first() + 1);
  }
}

}  // namespace
