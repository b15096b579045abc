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
// Stopping rule, the same steps on every processor: start at x0 = 1, halved
// while F(x0) >= 0 (a root below 1 needs f > 1); then Newton steps until one
// moves x by at most 2^-100 x, or stops rising, or after kMostNewtonSteps.
// The root, within about 2^-100 of x, is then rounded once: x.hi, the double
// nearest x.hi + x.lo. Unless the root lies within 2^-99 of the middle between
// two doubles that is the double nearest the root; the tests count the
// sections where it is not decided so (none in their samples).

namespace {

using formula_power::kInverseLn2;
using formula_power::kTwoLog10Of2;

constexpr double kLn2 = 0x1.62e42fefa39efp-1;

struct Value {
  DoubleDouble F;
  double s;  // a + b x, rounded
};

Value Evaluate(double a, double b, DoubleDouble x) {
  const DoubleDouble s = Sum(Product(x, b), a);
  const Log2Parts log2 = Log2Accurate(s.hi);
  DoubleDouble l = Sum(log2.rest, log2.whole);
  l = Sum(l, (s.lo / s.hi) * kInverseLn2.hi);
  return {Sum(x, Product(l, kTwoLog10Of2)), s.hi};
}

}  // namespace

double ColebrookWhiteRoot(double a, double b) {
  if (!(a >= 0 && b > 0 && a < 1) || std::isinf(b)) return DefaultNaN();
  DoubleDouble x{1, 0};
  Value v = Evaluate(a, b, x);
  for (int k = 0; k < 1100 && v.F.hi >= 0; ++k) {
    x.hi *= 0.5;
    v = Evaluate(a, b, x);
  }
  if (v.F.hi >= 0) return DefaultNaN();  // b so large the root lies below 2^-1100
  for (int step = 0; step < colebrook_white::kMostNewtonSteps; ++step) {
    const double slope = 1 + (kTwoLog10Of2.hi * b) / (v.s * kLn2);
    // -F / F' as a double-double: the quotient and its remainder's quotient.
    const double q = -v.F.hi / slope;
    const DoubleDouble qs = TwoProduct(q, slope);
    const double qlo = ((-v.F.hi - qs.hi) - qs.lo - v.F.lo) / slope;
    const DoubleDouble delta = FastTwoSum(q, qlo);
    if (!(delta.hi > 0)) break;
    x = Sum(x, delta);
    if (delta.hi <= 0x1p-100 * x.hi) break;
    v = Evaluate(a, b, x);
  }
  return x.hi;
}

double ColebrookWhiteFrictionFactor(double a, double b) {
  const double x = ColebrookWhiteRoot(a, b);
  if (x != x) return x;
  const double x2 = x * x;
  return 1 / x2;
}
