#include "calc/FormulaPower.h"

#include "calc/DiameterPowerTables.h"
#include "calc/FormulaPowerTables.h"
#include "numeric/IeeeDouble.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

// p = 2^z, z = y log2 x. x = 2^e m, m in [1, 2), and with c the table's
// inverse for the first 7 fraction bits of m,
//   log2 x = (e + high) + low + lower + log2(1 + r),  r = m c - 1,
// where high + low + lower = -log2 c, high a multiple of 2^-42 so that
// whole = e + high is exact, and r = (p - 1) + q from the exact product
// m c = p + q (Dekker): |r| < 2^-7.98, held exactly as a double-double.
// Then z = y whole + y (rest), y whole exact as a double-double (Dekker), and
//   z = N/128 + f,  |f| <= 2^-8 (a hair more),  p = 2^(N >> 7) 2^((N & 127)/128) 2^f,
// the table of 2^(j/128) the diameter's power uses, in three parts.
//
// Fast path, its error in z (absolute), each from the rounding named:
//   log2(1 + r): r^2 exact (Dekker), r r.lo, the cubic's product and series
//   cut after r^9 (2^-25.5 * 2^-51.5 at most), its sum and the product by
//   1/ln 2 in two parts: below 2^-76 in log2, times |y| <= 8 .......... 2^-73
//   lower left out (2^-97), y.lo times rest and the sums of the low terms . 2^-88
//   f = (y whole - N/128) + ..., its first sum held exactly (two-sum) ... 0
// so below 2^-72.9 in z, 2^-73.4 relative after times ln 2; 2^f: t = f ln 2
// in two parts, t^2 exact, the cubic's series to t^7 (cut 2^-83, roundings
// 2^-80), the table's three parts and the products: below 2^-77. In all
// below 2^-73.2 of p; kFastBound = 2^-70 leaves room for the rounding test
// (bound times 1 + 2^-51, plus 2^-105). Measured against MPFR: see the test.
//
// Accurate path: the same reduction, ln(1 + r) to r^16 in double-double
// (the cut below 2^-136), every table third part, y times log2 x as
// double-double products, e^t to t^11: below 2^-101 of p by the same count;
// kAccurateBound = 2^-98.
//
// Near one. For x = 1 + r with a small r, x^y = 1 + y r + ..., and the inputs
// 1 - k 2^-53 and 1 + k 2^-52 with a small k fall within about k^2 2^-106 of
// a middle by construction (1.85 times 10 is 18.5 units below 1, plus the
// square's term): the search finds such cases beyond the accurate path's
// reach. For |r| < 2^-20 a third path sums the binomial series to r^5 in
// double-double arithmetic, E = x^y - 1 within 2^-100 of itself (the cut after
// r^5 below 2^-100), so below 2^-120 of p, and rounds 1 + E on the grid next
// to 1 directly; kNearOneBound = 2^-116 (absolute, in units of 1).
//
// Undecided cases. For a single fixed exponent no search can visit every
// double, so whether some x has x^y within 2^-98 of the middle between two
// doubles is not proven; the expected number over all doubles is about 2^16
// per exponent, about one in 2^46 positive doubles. For such an x, should one
// reach it, the result is hi + lo of the accurate path rounded once: within
// 2^-98 of the exact power, the same bits everywhere, and at most one unit in
// the last place from the correctly rounded one. The tests count the cases
// that reach it (none in their samples and hard-case searches).

namespace formula_power {
namespace {

using diameter_power::kExpSeriesAccurate;
using diameter_power::kExpSteps;
using diameter_power::kLn2Accurate;

constexpr double kRoundToInteger = 0x1.8p52;

struct Reduction {
  double whole;     // e + high, exact
  DoubleDouble r;   // m c - 1, exact
  const Log2Step* step;
};

[[gnu::always_inline]] inline Reduction Reduce(double x) {
  std::uint64_t bits = std::bit_cast<std::uint64_t>(x);
  int e = static_cast<int>(bits >> 52) - 1023;
  if (e == -1023) {  // subnormal: scaled into the normal range first
    bits = std::bit_cast<std::uint64_t>(x * 0x1p64);
    e = static_cast<int>(bits >> 52) - 1023 - 64;
  }
  const double m = std::bit_cast<double>((bits & 0x000FFFFFFFFFFFFF) | 0x3FF0000000000000);
  const Log2Step& step = kLog2Steps[(bits >> 45) & 127];
  const DoubleDouble product = TwoProduct(m, step.inverse);
  // p - 1 exact (p within 2^-7.9 of 1); |q| below half its last place.
  const DoubleDouble r = FastTwoSum(product.hi - 1, product.lo);
  return {static_cast<double>(e) + step.high, r, &step};
}

// 2^k for k in the normal exponent range.
double PowerOfTwo(int k) { return std::bit_cast<double>(static_cast<std::uint64_t>(k + 1023) << 52); }

[[gnu::always_inline]] inline DoubleDouble AccurateLog2Rest(const Reduction& x) {
  // ln(1 + r) = r + r^2 (-1/2 + r (1/3 - ...)).
  DoubleDouble series = kLog1pSeries[14];
  for (int k = 13; k >= 0; --k) series = Sum(Product(series, x.r), kLog1pSeries[k]);
  const DoubleDouble logarithm = Sum(Product(Product(series, x.r), x.r), x.r);
  const DoubleDouble log2 = Product(logarithm, kInverseLn2);
  return Sum(Sum(log2, x.step->low), x.step->lower);
}

}  // namespace

Approximation FastApproximation(double x, DoubleDouble y) {
  const Reduction reduced = Reduce(x);
  const double rh = reduced.r.hi, rl = reduced.r.lo;

  // ln(1 + r) = a.hi + small.
  const DoubleDouble square = TwoProduct(rh, rh);
  const DoubleDouble a = FastTwoSum(rh, -0.5 * square.hi);
  double poly = kLog1pSeriesFast[7];
  for (int k = 6; k >= 1; --k) poly = poly * rh + kLog1pSeriesFast[k];
  const double cubic = (square.hi * rh) * poly;
  const double small = a.lo + (((rl - rh * rl) - 0.5 * square.lo) + cubic);
  // log2(1 + r) = w.hi + w.lo; with the table's low part, the rest of log2 x.
  const DoubleDouble w0 = TwoProduct(a.hi, kInverseLn2.hi);
  const double wl = w0.lo + (a.hi * kInverseLn2.lo + small * kInverseLn2.hi) + reduced.step->low;

  // z = y whole + y (w0.hi + wl).
  const DoubleDouble yw = TwoProduct(y.hi, reduced.whole);
  const DoubleDouble yr = TwoProduct(y.hi, w0.hi);
  const double kd = ((yw.hi + yr.hi) * 128 + kRoundToInteger) - kRoundToInteger;
  // yw.hi - N/128 is exact when |yw.hi| >= 2^-7, and its error caught otherwise.
  const DoubleDouble g = TwoSum(yw.hi, -kd * 0x1p-7);
  const DoubleDouble f0 = TwoSum(g.hi, yr.hi);
  // Normalised: the two parts of f may nearly cancel, and e^t needs t.lo small.
  const DoubleDouble f =
      TwoSum(f0.hi, (f0.lo + g.lo) + (((yw.lo + yr.lo) + y.hi * wl) + y.lo * (reduced.whole + w0.hi)));

  // 2^f - 1 = e^t - 1 = E, t = f ln 2.
  const DoubleDouble t0 = TwoProduct(f.hi, kLn2Accurate.hi);
  const double th = t0.hi;
  const double tl = t0.lo + (f.hi * kLn2Accurate.lo + f.lo * kLn2Accurate.hi);
  const DoubleDouble t2 = TwoProduct(th, th);
  const DoubleDouble e0 = FastTwoSum(th, 0.5 * t2.hi);
  double tail = kExpSeriesAccurate[5].hi;
  for (int k = 4; k >= 1; --k) tail = tail * th + kExpSeriesAccurate[k].hi;
  const DoubleDouble E = FastTwoSum(e0.hi, e0.lo + ((tl + th * tl) + (0.5 * t2.lo + (t2.hi * th) * tail)));

  // p = T (1 + E), T = 2^(j/128) in three parts.
  const auto N = static_cast<int>(kd);
  const diameter_power::ExpStep& s = kExpSteps[N & 127];
  const DoubleDouble m = TwoProduct(s.high, E.hi);
  const DoubleDouble p0 = FastTwoSum(s.high, m.hi);
  const double lo = p0.lo + (m.lo + ((s.low + s.lower) + (s.low * E.hi + s.high * E.lo)));
  const DoubleDouble p = FastTwoSum(p0.hi, lo);
  return {p.hi, p.lo, N >> 7};
}

Approximation AccurateApproximation(double x, DoubleDouble y) {
  const Reduction reduced = Reduce(x);
  const DoubleDouble rest = AccurateLog2Rest(reduced);

  const DoubleDouble yw = TwoProduct(y.hi, reduced.whole);
  const DoubleDouble yr = Sum(Product(rest, y), TwoProduct(y.lo, reduced.whole));
  const double n = ((yw.hi + yr.hi) * 128 + kRoundToInteger) - kRoundToInteger;
  DoubleDouble f = Sum(yr, yw.lo);
  f = Sum(f, TwoSum(yw.hi, -n * 0x1p-7));

  const DoubleDouble t = Product(f, kLn2Accurate);
  DoubleDouble e = kExpSeriesAccurate[9];
  for (int k = 8; k >= 0; --k) e = Sum(Product(e, t), kExpSeriesAccurate[k]);
  e = Product(Sum(Product(e, t), 1.0), t);

  const auto N = static_cast<int>(n);
  const diameter_power::ExpStep& s = kExpSteps[N & 127];
  const DoubleDouble table = Sum(FastTwoSum(s.high, s.low), s.lower);
  const DoubleDouble p = Sum(table, Product(table, e));
  return {p.hi, p.lo, N >> 7};
}

DoubleDouble NearOneExcess(double x, DoubleDouble y) {
  // x^y - 1 = y r (1 + (y - 1)/2 r (1 + (y - 2)/3 r (...))), r = x - 1 exact.
  const double r = x - 1;
  auto term = [&](int k) {  // (y - k) / (k + 1) as a double-double
    const DoubleDouble a = Sum(y, -static_cast<double>(k));
    const auto n = static_cast<double>(k + 1);
    const double q = a.hi / n;
    const DoubleDouble p = TwoProduct(q, n);
    return FastTwoSum(q, (((a.hi - p.hi) - p.lo) + a.lo) / n);
  };
  DoubleDouble e = Sum(Product(term(4), r), 1.0);
  for (int k = 3; k >= 1; --k) e = Sum(Product(Product(e, term(k)), r), 1.0);
  return Product(Product(e, y), r);
}

bool NearOneRoundsAlike(DoubleDouble excess, double bound, double& rounded) {
  // 1 + excess on the grid of the doubles next to 1: units u = 2^-52 above, 2^-53 below.
  const double units = excess.hi > 0 ? 0x1p52 : 0x1p53;
  const DoubleDouble t{excess.hi * units, excess.lo * units};  // exact; |t.hi| < 2^33
  const double m = (t.hi + kRoundToInteger) - kRoundToInteger;
  const double d = (t.hi - m) + t.lo;  // the first difference exact
  const double margin = bound * units;
  if (std::fabs(std::fabs(d) - 0.5) <= margin + 0x1p-60) return false;
  const double k = std::fabs(d) < 0.5 ? m : m + (d > 0 ? 1 : -1);
  rounded = 1 + k / units;  // exact
  return true;
}

bool RoundsAlike(double hi, double lo, double bound, double& rounded) {
  const double error = bound * hi;
  const double above = hi + (lo + error);
  const double below = hi + (lo - error);
  rounded = above;
  return above == below;
}

}  // namespace formula_power

Log2Parts Log2Accurate(double x) {
  using namespace formula_power;
  const Reduction reduced = Reduce(x);
  return {reduced.whole, AccurateLog2Rest(reduced)};
}

double FormulaPower(double x, DoubleDouble y) {
  using namespace formula_power;
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(x);
  if (bits - 1 >= 0x7FEFFFFFFFFFFFFF) {  // not finite and positive
    if (x != x) return std::bit_cast<double>(bits | 0x0008000000000000);
    if (bits == 0) return y.hi > 0 ? 0.0 : std::numeric_limits<double>::infinity();
    if (bits == 0x7FF0000000000000) return y.hi > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return DefaultNaN();
  }
  Approximation a = FastApproximation(x, y);
  // Far outside the range: the scale alone decides (|p - 2^scale| is tiny next to it).
  if (a.scale > 1024) return std::numeric_limits<double>::infinity();
  if (a.scale < -1100) return 0.0;
  double p = 0;
  if (!RoundsAlike(a.hi, a.lo, kFastBound, p)) {
    a = AccurateApproximation(x, y);
    if (!RoundsAlike(a.hi, a.lo, kAccurateBound, p)) {
      if (x > 1 - kNearOne && x < 1 + kNearOne) {
        if (!NearOneRoundsAlike(NearOneExcess(x, y), kNearOneBound, p)) p = a.hi + a.lo;  // never seen
      } else {
        p = a.hi + a.lo;  // see above: never seen
      }
    }
  }
  if (a.scale >= -1022) {
    if (a.scale <= 1023) return p * PowerOfTwo(a.scale);  // exact, or an overflow to +inf
    return (p * 0x1p1000) * PowerOfTwo(a.scale - 1000);
  }
  return (p * PowerOfTwo(a.scale + 600)) * 0x1p-600;  // rounded again to the subnormal grid
}
