#include "calc/DiameterPower.h"

#include "calc/DiameterPowerTables.h"
#include "calc/DiameterPowerTables185.h"
#include "calc/DiameterPowerTables1852.h"
#include "calc/DiameterPowerTables487.h"
#include "calc/DiameterPowerTablesSixteenThirds.h"
#include "calc/FormulaConstants.h"
#include "calc/FormulaPower.h"
#include "calc/FormulaPowerTables.h"
#include "calc/HazenWilliams.h"
#include "numeric/ExactArithmetic.h"
#include "numeric/IeeeDouble.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>

// p = 2^z with z = y log2 D, y = 5.333. D = 2^e m with m in [1, 2), and
//   log2 m = log2(1 + r) - log2(coarse) - log2(fine),  r = m coarse fine - 1,
// where coarse and fine are short inverses from two tables, so that every
// product of the reduction is exact and |r| < 2^-14. Then
//   z = e y + T(coarse) + T(fine) + y log2(1 + r),   T(x) = -y log2 x,
//   z = N/128 + f,  p = 2^(N >> 7) 2^((N & 127)/128) 2^f.
// The large terms are exact by construction: e y's high part and the tables'
// high parts are multiples of 2^-42 below 2^10 in magnitude, so their sum
// `big` is exact, and so is the first part of y/ln 2 times r (16 + 37 bits).
//
// The fast path takes N from big alone and splits f = fh + v: fh a multiple of
// 2^-28 (|fh| < 2^-7.8, 21 bits), whose square and whose products with the
// short first parts of ln 2 and (ln 2)^2/2 are exact, and |v| < 2^-25.5, for
// which 2^v - 1 = v ln 2 + (v ln 2)^2/2 is enough. Its error, relative to p,
// in units of 2^-80, each from the rounding or cut named (r^2 is below 2^-28,
// the series of y log2(1 + r) below 2^-26, 2^fh - 1 below 2^-8.3):
//   z: r^2, the series' first coefficient and its two sums at about 3.85 (4.0),
//   the series' product and its cut after r^5 (1.1), (y/ln 2)'s second part
//   times r, its rest and the first sums (0.6), the last sum of the small
//   terms and v (4.0): 9.7 in z, times ln 2 ........................... 6.7
//   2^v - 1: ln 2 as a double, the sum and product, the cut after v^2 ..... 3.0
//   2^fh - 1: fh^3, the series after it, its product, cut after fh^7, the
//   sum of the tail ................................................... 2.9
//   2^(j/128) (1 + q): the two roundings of the rest after qa and their sum . 2.0
//   times (1 + g): the product ......................................... 1.9
//   the sums of the low parts (the table's third part included) ......... 0.0
// 16.5 in all, below 2^-75.9; kFastBound = 2^-75 leaves the room the rounding
// test needs (it takes the bound times 1 + 2^-51, plus 2^-105). Measured over
// every single by the exhaustive test: at most 2^-77.8.
//
// The accurate path repeats the same reduction in double-double arithmetic
// with the tables' third parts and longer series (ln(1 + r) to r^8, e^t to
// t^11): f within 2^-112 of its value, every product and sum after it within
// a few 2^-106 of its own, below 2^-102 of p in all; kAccurateBound = 2^-100.
// Measured against MPFR at 300 bits: at most 2^-105.
//
// The same for the formulas' diameter exponents, 4.87 and 16/3, with the
// tables that depend on y made for each (TablesFor487, TablesForSixteenThirds,
// by the same generator, which checks the same exactness for each). Every term
// of the budget grows at most as y, and neither exceeds 5.333 by more than
// 1 part in 10^4; 16/3 is hi + lo, and e lo (|e lo| < 2^-44) joins the small
// terms with a rounding below 2^-97 (fast path) or exactly (accurate path).
// The bounds stay. What proves these two is a run over every single against
// FormulaPower, which is correctly rounded for every single D at both
// exponents (formula_power_search --singles): diameter_power_exhaustive
// --exponent 4.87 and --exponent 16/3 find them equal, bit for bit, the fast
// path within its bound and the accurate one deciding each it leaves.
//
// A single D whose power lies within 2^-75 of the middle between two doubles
// takes the accurate path: about 1 in 4 million positive singles. None of
// them needs more than 2^-100: the exhaustive test shows it for every
// single, so the last line of DiameterPower is never reached.

namespace diameter_power {
namespace {

constexpr double kRoundToInteger = 0x1.8p52;  // x + this - this: x rounded to an integer, for |x| < 2^51

// D = 2^e m, m = 1 + fraction 2^-23.
struct Decomposed {
  int e;
  std::uint32_t fraction;
};

Decomposed Decompose(float D) {
  const std::uint32_t bits = std::bit_cast<std::uint32_t>(D);
  const std::uint32_t biased = bits >> 23;
  std::uint32_t fraction = bits & 0x7FFFFF;
  if (biased != 0) return {static_cast<int>(biased) - 127, fraction};
  // Subnormal: move the leading one to bit 23.
  const int shift = std::countl_zero(fraction) - 8;
  fraction = (fraction << shift) & 0x7FFFFF;
  return {-126 - shift, fraction};
}

// The coarse inverses times 2^9, as integers.
constexpr auto kCoarseInverses = [] {
  std::array<std::int64_t, std::size(kCoarseSteps)> scaled{};
  for (std::size_t i = 0; i < scaled.size(); ++i) scaled[i] = static_cast<std::int64_t>(kCoarseSteps[i].inverse * 512);
  return scaled;
}();

// DiameterPowerTables.h's exponent-dependent tables, as the other exponents' are given.
struct TablesFor5333 {
  static constexpr const LogStep* kCoarseSteps = diameter_power::kCoarseSteps;
  static constexpr int kFineReach = diameter_power::kFineReach;
  static constexpr const LogStep* kFineSteps = diameter_power::kFineSteps;
  static constexpr double kExponentParts[3] = {diameter_power::kExponentParts[0], diameter_power::kExponentParts[1], 0};
  static constexpr const double* kExponentOverLn2 = diameter_power::kExponentOverLn2;
  static constexpr const double* kLogSeries = diameter_power::kLogSeries;
};

// What both paths share: the exact reduction.
struct Reduction {
  double e;    // the binary exponent of D
  double r;    // m coarse fine - 1, exact, |r| < 2^-14
  double big;  // e y's high part + both tables' high parts, exact
  const LogStep* coarse;
  const LogStep* fine;
};

// Inlined into both paths: a call would pass the reduction through memory.
template <class T>
[[gnu::always_inline]] inline Reduction Reduce(Decomposed x) {
  const std::uint32_t i = x.fraction >> 16;
  const LogStep& coarse = T::kCoarseSteps[i];
  // m coarse = 1 + (scaled - 2^32) 2^-32 exactly; the fine step nearest to it, in integers.
  const std::int64_t scaled = static_cast<std::int64_t>(x.fraction | 0x800000) * kCoarseInverses[i];
  const LogStep& fine =
      T::kFineSteps[((scaled - (std::int64_t{1} << 32) + (std::int64_t{1} << 17)) >> 18) + T::kFineReach];
  const double m = std::bit_cast<double>((std::uint64_t{1023} << 52) | (std::uint64_t{x.fraction} << 29));
  const double m1 = m * coarse.inverse;    // 24 + 9 bits: exact, within 2^-7.6 of 1
  const double r = m1 * fine.inverse - 1;  // 33 + 20 bits: exact; then within 2^-14 of 1
  const double e = x.e;
  const double big = (e * T::kExponentParts[0] + coarse.high) + fine.high;
  return {e, r, big, &coarse, &fine};
}

// 2^k for the exponent range of the power (-795 to 683).
double PowerOfTwo(int k) { return std::bit_cast<double>(static_cast<std::uint64_t>(k + 1023) << 52); }

// e times y's parts after the first: exact for 5.333 and 4.87 (y has two).
template <class T>
[[gnu::always_inline]] inline double ExponentTimesLowParts(double e) {
  if constexpr (T::kExponentParts[2] == 0) {
    return e * T::kExponentParts[1];
  } else {
    return e * T::kExponentParts[1] + e * T::kExponentParts[2];
  }
}

// 2^z from its split z = N/128 + fh + v (kd = N/128, fh a multiple of 2^-28
// below 2^-7.8, |v| below 2^-25): the last stage both fast paths share.
[[gnu::always_inline]] inline Approximation PowerOfTwoOfSplit(double kd, double fh, double v) {
  // 2^fh - 1 = q.hi + tail.
  const double fh2 = fh * fh;                                                      // exact
  const DoubleDouble q = FastTwoSum(kLn2Parts[0] * fh, kHalfLn2Squared[0] * fh2);  // both exact
  const double cubic = (fh2 * fh) * ((kExpSeries[0] + kExpSeries[1] * fh) +
                                     fh2 * ((kExpSeries[2] + kExpSeries[3] * fh) + fh2 * kExpSeries[4]));
  const double tail = ((q.lo + kLn2Parts[1] * fh) + kHalfLn2Squared[1] * fh2) + cubic;

  // s = 2^(j/128) (1 + q.hi + tail) = s.hi + (the low parts), with
  // q.hi = qa + (q.hi - qa), qa its first 28 bits, whose product with the
  // table's first part (25 bits) is exact.
  const auto N = static_cast<int>(kd * 128);
  const ExpStep& step = kExpSteps[N & 127];
  const double qa = (q.hi + 0x1.8p16) - 0x1.8p16;
  const DoubleDouble s0 = FastTwoSum(step.high, step.high * qa);
  const DoubleDouble s1 = FastTwoSum(s0.hi, step.low);
  const DoubleDouble s2 = FastTwoSum(s1.hi, step.high * ((q.hi - qa) + tail) + step.low * (q.hi + tail));

  // p = s 2^v, 2^v - 1 = g.
  const double g = v * (kLn2 + v * kHalfLn2SquaredNearest);
  const DoubleDouble p = FastTwoSum(s2.hi, s2.hi * g);
  const double lo = (((s0.lo + s1.lo) + step.lower) + s2.lo) + p.lo;
  const double scale = PowerOfTwo(N >> 7);
  return {p.hi * scale, lo * scale};
}

template <class T>
[[gnu::always_inline]] inline Approximation Fast(float D) {
  const Reduction x = Reduce<T>(Decompose(D));
  const double r = x.r;

  // z = big + wr + small: wr exact, |wr| < 2^-11, |small| < 2^-25.9.
  const double wr = T::kExponentOverLn2[0] * r;
  const double r2 = r * r;
  const double series =
      r2 * ((T::kLogSeries[0] + T::kLogSeries[1] * r) + r2 * (T::kLogSeries[2] + T::kLogSeries[3] * r));
  const double small =
      ((((x.coarse->low + x.fine->low) + ExponentTimesLowParts<T>(x.e)) + T::kExponentOverLn2[1] * r)) + series;

  // z = N/128 + fh + v: N from big alone, fh a multiple of 2^-28 (|fh| < 2^-7.8,
  // 21 bits), |v| < 2^-25.8.
  const double kd = (x.big + 0x1.8p45) - 0x1.8p45;            // big rounded to a multiple of 2^-7
  const double split = ((x.big + 0x1.8p24) + wr) - 0x1.8p24;  // a multiple of 2^-28 within 2^-28 of big + wr
  const double fh = split - kd;                               // exact
  const double v = ((x.big - split) + wr) + small;            // the first two steps exact

  return PowerOfTwoOfSplit(kd, fh, v);
}
// The fast path for a double x = 2^e m with e in [-126, 127]: m = mh + ml,
// mh its first 24 bits (reduced as a single's), ml < 2^-23 the rest, so
//   r = (mh c1 c2 - 1) + ml c1 c2 = rh + rl,
// rh exact as before, c12 = c1 c2 exact (29 bits), and the new linear term
// (y/ln 2)_1 rl = wc ml, wc = (y/ln 2)_1 c12 exact (at most 44 bits: the
// generator checks it), split as u1 = wc ml1 exact (ml1: ml's first 9 bits)
// and u2 = wc ml2 (|u2| < 2^-28, rounded: 2^-81). u1 (|u1| < 2^-19.4) joins
// big + wr in the split, so v stays below 2^-25.1 and every exact step of the
// single's path stays exact (fh still a multiple of 2^-28 below 2^-7.8); the
// sum after the split rounds by at most 2^-80. The series is taken at
// rs = rh + rl rounded (2^-67 in r, times the series' slope below 2^-12.6:
// 2^-79.6), (y/ln 2)_2 times rs (2^-82), rl's own rounding (2^-76 in r,
// times the series' slope). 2^v's cut after v^2 grows to 2^-79.5. In all
// below 2^-75.5 of p, as the single's path plus these; kFlowFastBound =
// 2^-72 leaves room for the rounding test.
template <class T>
[[gnu::always_inline]] inline Approximation FastOfDouble(double X) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(X);
  const Decomposed d{static_cast<int>(bits >> 52) - 1023, static_cast<std::uint32_t>(bits >> 29) & 0x7FFFFF};
  const Reduction x = Reduce<T>(d);
  const double m = std::bit_cast<double>((bits & 0x000FFFFFFFFFFFFF) | 0x3FF0000000000000);
  const double mh = std::bit_cast<double>((bits & 0x000FFFFFE0000000) | 0x3FF0000000000000);
  const double ml = m - mh;                                // exact, below 2^-23
  const double c12 = x.coarse->inverse * x.fine->inverse;  // exact
  const double wc = T::kExponentOverLn2[0] * c12;          // exact
  const double ml1 = std::bit_cast<double>(std::bit_cast<std::uint64_t>(ml) & 0xFFFFF00000000000);
  const double u1 = wc * ml1;         // exact
  const double u2 = wc * (ml - ml1);  // ml - ml1 exact
  const double r = x.r;
  const double rs = r + ml * c12;

  const double wr = T::kExponentOverLn2[0] * r;
  const double r2 = rs * rs;
  const double series =
      r2 * ((T::kLogSeries[0] + T::kLogSeries[1] * rs) + r2 * (T::kLogSeries[2] + T::kLogSeries[3] * rs));
  const double small =
      ((((x.coarse->low + x.fine->low) + ExponentTimesLowParts<T>(x.e)) + (T::kExponentOverLn2[1] * rs + u2))) + series;

  const double kd = (x.big + 0x1.8p45) - 0x1.8p45;
  const double split = (((x.big + 0x1.8p24) + wr) + u1) - 0x1.8p24;
  const double fh = split - kd;  // exact
  const double v = (((x.big - split) + wr) + u1) + small;

  return PowerOfTwoOfSplit(kd, fh, v);
}

template <class T>
Approximation Accurate(float D) {
  const Reduction x = Reduce<T>(Decompose(D));
  const double r = x.r;

  // ln(1 + r) = r + r^2 (-1/2 + r (1/3 - ...)).
  DoubleDouble series = kLogSeriesAccurate[6];
  for (int k = 5; k >= 0; --k) series = Sum(Product(series, r), kLogSeriesAccurate[k]);
  const DoubleDouble logarithm = Sum(Product(Product(series, r), r), r);
  // y log2(1 + r) = (y/ln 2) ln(1 + r), y/ln 2 in three parts.
  const DoubleDouble wl =
      Sum(Sum(Product(logarithm, T::kExponentOverLn2[0]), Product(logarithm, T::kExponentOverLn2[1])),
          logarithm.hi * T::kExponentOverLn2[2]);

  const double n = ((x.big + wl.hi) * 128 + kRoundToInteger) - kRoundToInteger;
  DoubleDouble f = Sum(wl, x.big - n * 0x1p-7);
  f = Sum(f, x.e * T::kExponentParts[1]);
  if constexpr (T::kExponentParts[2] != 0) f = Sum(f, TwoProduct(x.e, T::kExponentParts[2]));
  f = Sum(f, DoubleDouble{x.coarse->low, x.coarse->lower});
  f = Sum(f, DoubleDouble{x.fine->low, x.fine->lower});

  // 2^f - 1 = e^t - 1 = t (1 + t (1/2 + t (1/6 + ...))).
  const DoubleDouble t = Product(f, kLn2Accurate);
  DoubleDouble e = kExpSeriesAccurate[9];
  for (int k = 8; k >= 0; --k) e = Sum(Product(e, t), kExpSeriesAccurate[k]);
  e = Product(Sum(Product(e, t), 1.0), t);

  const auto N = static_cast<int>(n);
  const ExpStep& s = kExpSteps[N & 127];
  const DoubleDouble table = Sum(FastTwoSum(s.high, s.low), s.lower);
  const DoubleDouble p = Sum(table, Product(table, e));
  const double scale = PowerOfTwo(N >> 7);
  return {p.hi * scale, p.lo * scale};
}

}  // namespace

Approximation FastApproximation(float D) { return Fast<TablesFor5333>(D); }
Approximation AccurateApproximation(float D) { return Accurate<TablesFor5333>(D); }

Approximation FlowFastApproximation(FlowExponent y, double x) {
  return y == FlowExponent::k1852 ? FastOfDouble<TablesFor1852>(x) : FastOfDouble<TablesFor185>(x);
}

Approximation FastApproximation(Exponent y, float D) {
  switch (y) {
    case Exponent::k487: return Fast<TablesFor487>(D);
    case Exponent::kSixteenThirds: return Fast<TablesForSixteenThirds>(D);
    case Exponent::k5333: break;
  }
  return Fast<TablesFor5333>(D);
}

Approximation AccurateApproximation(Exponent y, float D) {
  switch (y) {
    case Exponent::k487: return Accurate<TablesFor487>(D);
    case Exponent::kSixteenThirds: return Accurate<TablesForSixteenThirds>(D);
    case Exponent::k5333: break;
  }
  return Accurate<TablesFor5333>(D);
}

// Rounding to nearest is monotonic, so when the two ends of the interval round
// alike, so does everything between. The bounds exceed the errors by enough
// to cover the rounding of lo +- bound * hi (2^-105 of hi).
bool RoundsAlike(Approximation a, double bound, double& rounded) {
  const double error = bound * a.hi;
  const double above = a.hi + (a.lo + error);
  const double below = a.hi + (a.lo - error);
  rounded = above;
  return above == below;
}

}  // namespace diameter_power

double DiameterPower(float D) {
  using namespace diameter_power;
  if (std::bit_cast<std::uint32_t>(D) - 1 >= 0x7F7FFFFF) {  // not finite and positive
    if (D != D) {
      // Widened as a conversion does it, without relying on the hardware to keep the payload.
      const std::uint64_t bits = std::bit_cast<std::uint32_t>(D);
      return std::bit_cast<double>(((bits >> 31) << 63) | 0x7FF8000000000000 | ((bits & 0x007FFFFF) << 29));
    }
    if (D == 0) return 0.0;
    if (D == -std::numeric_limits<float>::infinity() || D > 0) return std::numeric_limits<double>::infinity();
    return DefaultNaN();
  }
  double p = 0;
  if (RoundsAlike(Fast<TablesFor5333>(D), kFastBound, p)) return p;
  const Approximation accurate = Accurate<TablesFor5333>(D);
  if (RoundsAlike(accurate, kAccurateBound, p)) return p;
#if !defined(NDEBUG) || defined(KORVALE_TRAP_UNREACHABLE)
  // Never, by the exhaustive test: a debug build, or a test build (ci, asan),
  // stops here at once rather than give an answer that may be rounded wrongly.
  __builtin_trap();
#endif
  return accurate.hi + accurate.lo;  // never: see above
}

namespace {

// As FormulaPower(D, y) of the widened D: its special values, then the paths.
template <class T>
double FormulaDiameterPower(float D) {
  using namespace diameter_power;
  const std::uint32_t bits = std::bit_cast<std::uint32_t>(D);
  if (bits - 1 >= 0x7F7FFFFF) {  // not finite and positive
    if (D != D) {
      const std::uint64_t wide = bits;
      return std::bit_cast<double>(((wide >> 31) << 63) | 0x7FF8000000000000 | ((wide & 0x007FFFFF) << 29));
    }
    if (bits == 0) return 0.0;
    if (bits == 0x7F800000) return std::numeric_limits<double>::infinity();
    return DefaultNaN();  // -0 and every negative D, as FormulaPower
  }
  double p = 0;
  if (RoundsAlike(Fast<T>(D), kFastBound, p)) return p;
  const Approximation accurate = Accurate<T>(D);
  if (RoundsAlike(accurate, kAccurateBound, p)) return p;
#if !defined(NDEBUG) || defined(KORVALE_TRAP_UNREACHABLE)
  __builtin_trap();  // never, by the exhaustive runs (--exponent 4.87, 16/3), as DiameterPower's
#endif
  return accurate.hi + accurate.lo;  // never: see above
}

}  // namespace

namespace {

// The tables are the formulas' exponents, exactly.
static_assert(diameter_power::TablesFor1852::kExponentParts[0] + diameter_power::TablesFor1852::kExponentParts[1] ==
              hazen_williams::kMainsFlowExponent);
static_assert(diameter_power::TablesFor185::kExponentParts[0] + diameter_power::TablesFor185::kExponentParts[1] ==
              hazen_williams::kBuildingFlowExponent);
static_assert(diameter_power::TablesFor487::kExponentParts[0] + diameter_power::TablesFor487::kExponentParts[1] ==
              hazen_williams::kDiameterExponent);
static_assert(diameter_power::TablesForSixteenThirds::kExponentParts[0] +
                      diameter_power::TablesForSixteenThirds::kExponentParts[1] ==
                  formula_power::kSixteenThirds.hi &&
              diameter_power::TablesForSixteenThirds::kExponentParts[2] == formula_power::kSixteenThirds.lo);

// x^y for Hazen-Williams' flow exponents: the tables' fast path when it
// decides, else FormulaPower itself (the same bits either way).
template <class T>
double FlowPower(double x) {
  using namespace diameter_power;
  const std::uint64_t biased =
      std::bit_cast<std::uint64_t>(x) >> 52;  // the sign included: a negative x is not in range
  if (biased - 897 <= 253) {                  // e in [-126, 127]
    double p = 0;
    if (RoundsAlike(FastOfDouble<T>(x), kFlowFastBound, p)) return p;
  }
  return FormulaPower(x, {T::kExponentParts[0] + T::kExponentParts[1], 0});
}

}  // namespace

double FlowPower1852(double x) { return FlowPower<diameter_power::TablesFor1852>(x); }
double FlowPower185(double x) { return FlowPower<diameter_power::TablesFor185>(x); }

double DiameterPower487(float D) { return FormulaDiameterPower<diameter_power::TablesFor487>(D); }
double DiameterPowerSixteenThirds(float D) { return FormulaDiameterPower<diameter_power::TablesForSixteenThirds>(D); }
