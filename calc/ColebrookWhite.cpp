#include "calc/ColebrookWhite.h"

#include "calc/FormulaPower.h"
#include "calc/FormulaPowerTables.h"
#include "numeric/ExactArithmetic.h"
#include "numeric/IeeeDouble.h"

#include <cmath>

// x = 1/sqrt(f) solves F(x) = x + 2 log10(a + b x) = 0. F rises (F' > 1) and
// is concave, so Newton's method started left of the root (F(x0) < 0) climbs
// to it without passing it, every step inside (0, root]. F is evaluated in
// double-double arithmetic: s = a + b x, log2 s by Log2Accurate (within 2^-104)
// plus s.lo / (s.hi ln 2), times 2 log10 2; F' in double precision only, which
// slows the last steps to a factor 2^-50 each but never moves the root.
//
// Stopping rule, the same steps on every processor. A start: one fixed-point
// step from 7, x0 = -2 log10(a + 7 b) (when a + 7 b < 1), then Newton's steps
// in doubles until one moves x by at most 2^-26 x (at most kMostNewtonSteps;
// a step that would leave (0, inf) halves x instead). Where that start cannot
// be taken, x0 = 1 halved while F(x0) >= 0. Then Newton's steps in
// double-double with the fast path's logarithm (within 2^-76, so the root
// within about 2^-75.5) until one moves x by at most 2^-40 x (at most
// kMostNewtonSteps): after a step d from x0 to x1, by Taylor's theorem
// |F(x1)| <= e + 2^-50 |d| + |F''| d^2 / 2, e the evaluation's error (the
// 2^-75.5), 2^-50 |d| from the slope in doubles, and |F''| = (2/ln 10)
// b^2/(a + b x)^2 <= 0.87/x^2, so with |d| <= 2^-40 x the last two add below
// 2^-81 + 2^-90 x to e, well inside the margin below; F' >= 1 makes that the
// error in x too. From the start in doubles one such step is enough, with no
// second evaluation to confirm it. If every value within 2^-74 max(x, 1) of x
// rounds to one double, that is the answer. Otherwise (about one section in
// 10^6) the steps go on
// with the accurate logarithm (within 2^-104) until one is at most 2^-100 x,
// and the root, within about 2^-100 of x, is rounded once: x.hi, the double
// nearest x.hi + x.lo. Unless the root lies within 2^-99 of the middle between
// two doubles that is the double nearest the root: the 50-digit reference
// (tests/calc/formula-reference.py) finds no section where it is not.

namespace {

using formula_power::kInverseLn2;
using formula_power::kTwoLog10Of2;

constexpr double kLn2 = 0x1.62e42fefa39efp-1;

struct Value {
  DoubleDouble F;
  double s;  // a + b x, rounded
};

template <Log2Parts (*Log2)(double)>
Value Evaluate(double a, double b, DoubleDouble x) {
  const DoubleDouble s = Sum(Product(x, b), a);
  const Log2Parts log2 = Log2(s.hi);
  DoubleDouble l = Sum(log2.rest, log2.whole);
  l = Sum(l, (s.lo / s.hi) * kInverseLn2.hi);
  return {Sum(x, Product(l, kTwoLog10Of2)), s.hi};
}

// Newton's steps from x, near the root, until one moves x by at most `tolerance` x.
template <Log2Parts (*Log2)(double)>
DoubleDouble Converge(double a, double b, DoubleDouble x, double tolerance) {
  for (int step = 0; step < colebrook_white::kMostNewtonSteps; ++step) {
    const Value v = Evaluate<Log2>(a, b, x);
    const double slope = 1 + (kTwoLog10Of2.hi * b) / (v.s * kLn2);
    // -F / F' as a double-double: the quotient and its remainder's quotient.
    const double q = -v.F.hi / slope;
    const DoubleDouble qs = TwoProduct(q, slope);
    const double qlo = ((-v.F.hi - qs.hi) - qs.lo - v.F.lo) / slope;
    const DoubleDouble delta = FastTwoSum(q, qlo);
    x = Sum(x, delta);
    if (std::fabs(delta.hi) <= tolerance * x.hi) break;
  }
  return x;
}

// A start within a few units of the root: Newton's steps in doubles.
double Start(double a, double b) {
  double x = 1;
  if (a + 7 * b < 1) {
    x = -kTwoLog10Of2.hi * Log2Rough(a + 7 * b);
  } else {
    for (int k = 0; k < 1100 && Evaluate<Log2Quick>(a, b, {x, 0}).F.hi >= 0; ++k) x *= 0.5;
  }
  for (int step = 0; step < colebrook_white::kMostNewtonSteps && x > 0; ++step) {
    const double s = a + b * x;
    const double F = x + kTwoLog10Of2.hi * Log2Rough(s);
    const double change = F / (1 + (kTwoLog10Of2.hi * b) / (s * kLn2));
    const double next = x - change;
    x = next > 0 ? next : 0.5 * x;
    if (std::fabs(change) <= 0x1p-26 * x) break;
  }
  return x;
}

}  // namespace

double ColebrookWhiteRoot(double a, double b) {
  if (!(a >= 0 && b > 0 && a < 1) || std::isinf(b)) return DefaultNaN();
  const double start = Start(a, b);
  if (!(start > 0)) return DefaultNaN();                            // b so large the root lies below 2^-1100
  DoubleDouble x = Converge<Log2Quick>(a, b, {start, 0}, 0x1p-40);  // see above: the step's square adds below 2^-81
  const double margin = 0x1p-74 * (x.hi > 1 ? x.hi : 1);            // the error is absolute: 2^-75.5
  if (x.hi + (x.lo + margin) == x.hi + (x.lo - margin)) return x.hi + x.lo;
  return Converge<Log2Accurate>(a, b, x, 0x1p-100).hi;
}

double ColebrookWhiteFrictionFactor(double a, double b) {
  const double x = ColebrookWhiteRoot(a, b);
  if (x != x) return x;
  const double x2 = x * x;
  return 1 / x2;
}
