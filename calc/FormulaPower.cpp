#include "calc/FormulaPower.h"

#include "calc/DiameterPowerTables.h"
#include "calc/FormulaPowerTables.h"
#include "numeric/IeeeDouble.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

// p = 2^z, z = y log2 x. x = 2^e m, m in [1, 2), and with c the table's
// inverse for the first 8 fraction bits of m (a multiple of 2^-12),
//   log2 x = (e + high) + low + lower + log2(1 + r),  r = m c - 1,
// where high + low + lower = -log2 c, high a multiple of 2^-15 so that
// whole = e + high has at most 26 bits, and r = (mh c - 1) + ml c from m's
// halves (26 and 27 bits, their products with c exact): |r| < 2^-8.8, held
// exactly as a double-double. No product here needs Veltkamp's splitting:
// every exact one has a factor of at most 26 bits, by masking (Halves).
// Then z = y whole + y (rest): y's halves times whole exact, and
//   z = N/128 + f,  |f| <= 2^-8 (a hair more),  p = 2^(N >> 7) 2^((N & 127)/128) 2^f,
// the table of 2^(j/128) the diameter's power uses, in three parts.
//
// Fast path, its error in z (absolute), each from the rounding named:
//   log2(1 + r): r^2 as (its first half)^2 exact plus the rest within 2^-78
//   of it, r r.lo, the cubic's product and series cut after r^8 (2^-82), its
//   roundings (2^-80), the product by 1/ln 2 in halves (2^-78 of it), the
//   table's low part joined exactly: below 2^-77.5 in log2 (measured 2^-78.5),
//   times |y| <= 8 ....................................................... 2^-74.5
//   y whole exact; y times rest by halves (2^-78 of it), y.lo's terms and the
//   sums of the low terms ................................................ 2^-82
//   f = (y whole - N/128) + ..., its first sums held exactly (two-sums) . 0
// so below 2^-74.4 in z, 2^-74.9 relative after times ln 2; 2^f: t = f ln 2
// by halves, normalised, t^2 as above, the cubic's series to t^7 (cut 2^-83,
// roundings 2^-80), the table's three parts and E's halves times the table's
// 25-bit part (exact): below 2^-77. In all below 2^-74.5 of p; kFastBound =
// 2^-70 leaves room for the rounding test (bound times 1 + 2^-51, plus
// 2^-105). Measured against MPFR: at most 2^-75.8 (see the test).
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
  double whole;    // e + high, exact, at most 26 bits
  DoubleDouble r;  // m c - 1, exact
  const Log2Step* step;
};

// a = hi + lo, hi the first 26 bits of a's significand and lo the rest (27
// bits): their products with numbers of at most 27 and 26 bits are exact.
[[gnu::always_inline]] inline DoubleDouble Halves(double a) {
  const double hi = std::bit_cast<double>(std::bit_cast<std::uint64_t>(a) & 0xFFFFFFFFF8000000);
  return {hi, a - hi};
}

// a b as hi + lo for b given in halves (b.hi of 26 bits): hi = a.hi b.hi
// exact, lo within 2^-78 of a b.
[[gnu::always_inline]] inline DoubleDouble ProductByHalves(double a, DoubleDouble b) {
  const DoubleDouble x = Halves(a);
  return {x.hi * b.hi, x.lo * b.hi + a * b.lo};
}

// a^2 as hi + lo: hi = (a's first 26 bits)^2 exact, lo within 2^-78 of the rest.
[[gnu::always_inline]] inline DoubleDouble Square(double a) {
  const DoubleDouble x = Halves(a);
  return {x.hi * x.hi, x.lo * (a + x.hi)};
}

[[gnu::always_inline]] inline Reduction Reduce(double x) {
  std::uint64_t bits = std::bit_cast<std::uint64_t>(x);
  int e = static_cast<int>(bits >> 52) - 1023;
  if (e == -1023) {  // subnormal: scaled into the normal range first
    bits = std::bit_cast<std::uint64_t>(x * 0x1p64);
    e = static_cast<int>(bits >> 52) - 1023 - 64;
  }
  const double m = std::bit_cast<double>((bits & 0x000FFFFFFFFFFFFF) | 0x3FF0000000000000);
  const Log2Step& step = kLog2Steps[(bits >> 44) & 255];
  // m c = mh c + ml c, each exact (26 + 13 and 27 + 13 bits); mh c - 1 exact
  // (within 2^-8.8 of 1), and the sum held exactly.
  const DoubleDouble halves = Halves(m);
  const DoubleDouble r = TwoSum(halves.hi * step.inverse - 1, halves.lo * step.inverse);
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

// The fast path's logarithm: log2 x = whole + w.hi + wl, below 2^-76 absolute.
struct QuickLog2 {
  Reduction reduced;
  DoubleDouble w;  // w.hi, and wl with the table's low part
};

[[gnu::always_inline]] inline QuickLog2 QuickLog(double x) {
  const Reduction reduced = Reduce(x);
  const double rh = reduced.r.hi, rl = reduced.r.lo;

  // ln(1 + r) = a.hi + small; |r| < 2^-8.8, the series cut after r^8 (2^-82).
  const DoubleDouble square = Square(rh);
  const DoubleDouble a = FastTwoSum(rh, -0.5 * square.hi);
  double poly = kLog1pSeriesFast[6];
  for (int k = 5; k >= 1; --k) poly = poly * rh + kLog1pSeriesFast[k];
  const double cubic = ((square.hi + square.lo) * rh) * poly;
  const double small = a.lo + (((rl - rh * rl) - 0.5 * square.lo) + cubic);
  // log2(1 + r) = w.hi + w.lo; with the table's low part, the rest of log2 x.
  const DoubleDouble w = ProductByHalves(a.hi, kInverseLn2Halves);
  // The table's low part (below 2^-16) joins exactly: y times it must be exact too.
  const DoubleDouble rest = TwoSum(w.hi, reduced.step->low);
  return {reduced, {rest.hi, rest.lo + ((w.lo + small * kInverseLn2.hi) + reduced.step->lower)}};
}

}  // namespace

Approximation FastApproximation(double x, DoubleDouble y) {
  const QuickLog2 log = QuickLog(x);
  const double whole = log.reduced.whole;

  // z = y whole + y (w.hi + w.lo): y's halves times whole (26 bits) exact.
  const DoubleDouble yh = Halves(y.hi);
  const double P1 = yh.hi * whole, P2 = yh.lo * whole;
  const DoubleDouble q = ProductByHalves(log.w.hi, yh);
  const double kd = ((P1 + (P2 + q.hi)) * 128 + kRoundToInteger) - kRoundToInteger;
  // f = z - N/128, summed exactly down to its small terms.
  const DoubleDouble g = TwoSum(P1, -kd * 0x1p-7);
  const DoubleDouble f0 = TwoSum(g.hi, q.hi);
  const DoubleDouble f1 = TwoSum(f0.hi, P2);
  const double fl = ((f0.lo + f1.lo) + g.lo) + ((q.lo + y.hi * log.w.lo) + y.lo * (whole + log.w.hi));
  // Normalised: e^t needs t.lo small.
  const DoubleDouble f = TwoSum(f1.hi, fl);

  // 2^f - 1 = e^t - 1 = E, t = f ln 2.
  const DoubleDouble t0 = ProductByHalves(f.hi, kLn2Halves);
  const DoubleDouble t = FastTwoSum(t0.hi, t0.lo + f.lo * kLn2Accurate.hi);
  const double th = t.hi, tl = t.lo;
  const DoubleDouble t2 = Square(th);
  const DoubleDouble e0 = FastTwoSum(th, 0.5 * t2.hi);
  double tail = kExpSeriesAccurate[5].hi;
  for (int k = 4; k >= 1; --k) tail = tail * th + kExpSeriesAccurate[k].hi;
  const double cubic = ((t2.hi + t2.lo) * th) * tail;
  const DoubleDouble E = FastTwoSum(e0.hi, e0.lo + ((tl + th * tl) + (0.5 * t2.lo + cubic)));

  // p = T (1 + E), T = 2^(j/128) in three parts, T's first part of 25 bits.
  const auto N = static_cast<int>(kd);
  const diameter_power::ExpStep& s = kExpSteps[N & 127];
  const DoubleDouble e = Halves(E.hi);
  const DoubleDouble p0 = FastTwoSum(s.high, s.high * e.hi);
  const double lo = p0.lo + (s.high * e.lo + ((s.low + s.lower) + (s.low * E.hi + s.high * E.lo)));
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

double Log2Rough(double x) {
  using namespace formula_power;
  const Reduction reduced = Reduce(x);
  const double r = reduced.r.hi;
  // ln(1 + r) to r^5: the cut below 2^-53 of it for |r| < 2^-8.8.
  const double series =
      r *
      (1 + r * (kLog1pSeriesFast[0] + r * (kLog1pSeriesFast[1] + r * (kLog1pSeriesFast[2] + r * kLog1pSeriesFast[3]))));
  return reduced.whole + (reduced.step->low + series * kInverseLn2.hi);
}

Log2Parts Log2Quick(double x) {
  using namespace formula_power;
  const QuickLog2 log = QuickLog(x);
  return {log.reduced.whole, FastTwoSum(log.w.hi, log.w.lo)};
}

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
