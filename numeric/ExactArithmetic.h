#pragma once

#include <cfloat>

// Error-free transformations: each gives a rounded result and the exact error
// of that rounding, using nothing but the basic operations rounded to nearest.
// None relies on a fused multiply-add; the pure libraries are built with
// -ffp-contract=off so that the compiler never fuses one in them, and the
// bits are the same on every processor.
static_assert(FLT_EVAL_METHOD == 0, "exact transformations need every double operation rounded to a double");

// hi + lo equal to the exact value, |lo| at most half a unit in the last place of hi.
struct DoubleDouble {
  double hi;
  double lo;
};

// a + b exactly, for any a and b (Knuth).
constexpr DoubleDouble TwoSum(double a, double b) {
  const double s = a + b;
  const double bb = s - a;
  return {s, (a - (s - bb)) + (b - bb)};
}

// a + b exactly, when a is zero or |a| >= |b| (Dekker).
constexpr DoubleDouble FastTwoSum(double a, double b) {
  const double s = a + b;
  return {s, b - (s - a)};
}

// The two halves of a, of 26 and 27 bits, whose products with the halves of
// another double are exact (Veltkamp). |a| must stay below 2^996.
constexpr DoubleDouble Split(double a) {
  const double t = 134217729.0 * a;  // 2^27 + 1
  const double hi = t - (t - a);
  return {hi, a - hi};
}

// a * b exactly, as long as neither the product nor its error leaves the
// normal range (Dekker): the error is at least 2^-1022 when |a * b| >= 2^-969.
constexpr DoubleDouble TwoProduct(double a, double b) {
  const double p = a * b;
  const DoubleDouble x = Split(a);
  const DoubleDouble y = Split(b);
  const double error = ((x.hi * y.hi - p) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo;
  return {p, error};
}

// Double-double arithmetic: each sum or product within a few 2^-106 of its
// value (when nothing leaves the normal range).
constexpr DoubleDouble Sum(DoubleDouble a, DoubleDouble b) {
  DoubleDouble s = TwoSum(a.hi, b.hi);
  const DoubleDouble t = TwoSum(a.lo, b.lo);
  s = FastTwoSum(s.hi, s.lo + t.hi);
  return FastTwoSum(s.hi, s.lo + t.lo);
}

constexpr DoubleDouble Sum(DoubleDouble a, double b) {
  const DoubleDouble s = TwoSum(a.hi, b);
  return FastTwoSum(s.hi, s.lo + a.lo);
}

constexpr DoubleDouble Product(DoubleDouble a, double b) {
  const DoubleDouble p = TwoProduct(a.hi, b);
  return FastTwoSum(p.hi, p.lo + a.lo * b);
}

constexpr DoubleDouble Product(DoubleDouble a, DoubleDouble b) {
  const DoubleDouble p = TwoProduct(a.hi, b.hi);
  return FastTwoSum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}
