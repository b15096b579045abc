#include "form/CalculatorQuantity.h"

#include <gtest/gtest.h>

namespace {

TEST(CalculatorQuantity, OnlyTheDiameterIsASingleField) {
  for (const QuantityField& field : kQuantityFields) {
    SCOPED_TRACE(field.name);
    EXPECT_EQ(field.kind == FieldKind::kSingle, field.name == "D");
  }
  EXPECT_EQ(FieldPrecision(FieldOf(Quantity::kDiameter).kind), 6);
  EXPECT_EQ(FieldPrecision(FieldOf(Quantity::kHeadLoss).kind), 15);
}

TEST(CalculatorQuantity, ASingleFieldHoldsTheNearestFloat) {
  EXPECT_EQ(AsFieldHolds(FieldKind::kSingle, 0.3), 0.300000011920928955078125);
  EXPECT_EQ(AsFieldHolds(FieldKind::kDouble, 0.3), 0.3);
  EXPECT_EQ(AsFieldHolds(FieldKind::kSingle, 16777217.0), 16777216.0);
}

}  // namespace
