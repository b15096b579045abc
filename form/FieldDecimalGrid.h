#pragma once

#include "form/CalculatorQuantity.h"
#include "numeric/PowersOfTen.h"

#include <cstddef>
#include <cstdint>

// The values a calculator field can show and take back from its own text:
// decimals of at most 6 (single field) or 15 (double field) significant digits,
// each as the field holds it once read, so narrowed to single precision for D.
// They are numbered in increasing order, so a search over them steps and halves
// on integers. Infinities are left out: their texts do not read back. The double
// grid starts at zero; the single grid, the diameter's, at its smallest positive
// value.
class FieldDecimalGrid {
public:
  using Index = std::int64_t;

  constexpr Index first() const { return 0; }
  constexpr Index last() const { return IndexOf(highest_); }

  // The value numbered `index` (first() to last()) as the field holds it,
  // widened to double.
  double ValueAt(Index index) const;

  // The index of a grid value at or next to `value`; first() or last() when it
  // lies beyond them, first() for a NaN. Only a place to start searching from.
  Index IndexNear(double value) const;

private:
  // mantissa * 10^exponent, with as many mantissa digits as the field shows.
  struct Decimal {
    std::int64_t mantissa;
    int exponent;
  };

  constexpr FieldDecimalGrid(FieldKind kind, Decimal lowest, double lowestValue, Decimal highest, double highestValue)
      : kind_(kind), digits_(FieldPrecision(kind)),
        unit_(static_cast<std::int64_t>(kExactPowersOfTen[static_cast<std::size_t>(digits_ - 1)])),
        perDecade_(9 * unit_), lowest_(lowest), highest_(highest), lowestValue_(lowestValue),
        highestValue_(highestValue), zeroFirst_(kind == FieldKind::kDouble) {}

  constexpr Index IndexOf(Decimal d) const {
    return (d.exponent - lowest_.exponent) * perDecade_ + (d.mantissa - lowest_.mantissa) + (zeroFirst_ ? 1 : 0);
  }

  Decimal DecimalAt(Index index) const;

  FieldKind kind_;
  int digits_;
  std::int64_t unit_;       // 10^(digits - 1), the smallest mantissa
  std::int64_t perDecade_;  // mantissas per power of ten
  Decimal lowest_;          // the smallest positive decimal the field keeps non-zero
  Decimal highest_;         // the largest decimal the field keeps finite
  double lowestValue_;      // their values, for comparisons that need not be exact
  double highestValue_;
  bool zeroFirst_;  // the double fields also hold zero, numbered first

  friend const FieldDecimalGrid& FieldGridOf(FieldKind kind);
};

// The grid of a field kind.
const FieldDecimalGrid& FieldGridOf(FieldKind kind);
