#pragma once

#include "numeric/ExactArithmetic.h"

// x^y for the formulas' fixed exponents over a double x, rounded to nearest
// from the exact value: the same bits on every processor and with every C
// library. y = y.hi + y.lo, |y| at most 8: a decimal exponent such as 1.852
// is the double nearest to it (lo = 0), 16/3 a double-double.
//   x = +0: +0 for y > 0, +inf for y < 0;  x = +inf: +inf for y > 0, +0 for y < 0;
//   x = 1: 1;  a negative x (-0 included) gives the default NaN; a NaN x comes
//   back quieted, sign and payload kept.
// A result in the normal range is correctly rounded (see FormulaPower.cpp for
// the proof's budget and its one documented exception); a result in the
// subnormal range is the 53-bit result rounded again to the subnormal grid.
double FormulaPower(double x, DoubleDouble y);

// log2 x = whole + rest for a finite positive x: whole = e + a multiple of
// 2^-42 (exact), |rest| below 2^-7, within 2^-104 of its value.
struct Log2Parts {
  double whole;
  DoubleDouble rest;
};
Log2Parts Log2Accurate(double x);

// Its two evaluations, for the tests. Each takes a finite positive x and gives
// hi + lo, normalised, within bound * hi of the exact power times 2^-scale
// (the scale keeps hi in [1, 2) whatever the range of the result).
namespace formula_power {

struct Approximation {
  double hi;
  double lo;
  int scale;  // the power is (hi + lo) 2^scale
};

Approximation FastApproximation(double x, DoubleDouble y);
Approximation AccurateApproximation(double x, DoubleDouble y);
// For |x - 1| < kNearOne, x != 1: x^y - 1, within kNearOneBound of its value,
// and whether 1 + excess rounds alike within that bound (then to `rounded`).
DoubleDouble NearOneExcess(double x, DoubleDouble y);
bool NearOneRoundsAlike(DoubleDouble excess, double bound, double& rounded);

inline constexpr double kFastBound = 0x1p-70;
inline constexpr double kAccurateBound = 0x1p-98;
inline constexpr double kNearOne = 0x1p-20;
inline constexpr double kNearOneBound = 0x1p-116;

// Whether every value within bound * hi of hi + lo rounds to the same double;
// if so, that double is `rounded`.
bool RoundsAlike(double hi, double lo, double bound, double& rounded);

}  // namespace formula_power
