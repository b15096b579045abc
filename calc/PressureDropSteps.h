#pragma once

#include "calc/FormulaConstants.h"
#include "numeric/IeeeDouble.h"

#include <cfloat>
#include <cmath>
#include <cstdint>

// The steps of the head-loss formula, with the power of the diameter as a
// parameter: ComputePressureDrop passes DiameterPower, and the benchmark
// times the same steps with the C library's pow.
//
// The formula is defined as if every step ran with 53-bit significands but an
// exponent range wider than a double's, confined to double range only where the
// numerator c and the result h are stored. Plain double arithmetic
// gives the same bits whenever every intermediate is a normal double, so that is
// the fast path; anything else goes through a significand/exponent pair.
//
// NaNs never depend on the processor's NaN rules:
// - invalid operations (0 * inf, 0 / 0, inf / inf, a negative diameter) give the
//   default NaN;
// - a NaN input is returned quieted, sign and payload kept. When several inputs
//   are NaNs, the first in evaluation order wins: n, then Q, then L, then D.
namespace pressure_drop_steps {

// m * 2^e with m in [0.5, 1) for finite non-zero values; zeros, infinities and
// NaNs sit in m with e = 0. Products and quotients of two such m stay well inside
// the normal range, so each is rounded to 53 bits exactly as the wide step would.
struct Wide {
  double m;
  int e;
};

inline Wide Normalised(double m, int e) {
  if (!std::isfinite(m) || m == 0) return {m, 0};
  int k = 0;
  const double f = std::frexp(m, &k);
  return {f, e + k};
}

inline Wide Widened(double x) { return Normalised(x, 0); }

inline Wide Multiply(Wide x, Wide y) {
  if (std::isnan(x.m)) return x;
  if (std::isnan(y.m)) return y;
  if ((x.m == 0 && std::isinf(y.m)) || (std::isinf(x.m) && y.m == 0)) return {DefaultNaN(), 0};
  return Normalised(x.m * y.m, x.e + y.e);
}

inline Wide Divide(Wide x, Wide y) {
  if (std::isnan(x.m)) return x;
  if (std::isnan(y.m)) return y;
  if ((x.m == 0 && y.m == 0) || (std::isinf(x.m) && std::isinf(y.m))) return {DefaultNaN(), 0};
  return Normalised(x.m / y.m, x.e - y.e);
}

// Confines the value to double range: overflow gives an infinity, and a value in
// the subnormal range is rounded (a second time) to the subnormal grid.
inline double Stored(Wide x) { return std::ldexp(x.m, x.e); }

inline bool IsNormal(double x) {
  const double magnitude = std::fabs(x);
  // Strictly above the smallest normal: a plain result of exactly DBL_MIN may
  // have been rounded up from a value the wide step keeps below it.
  return magnitude > DBL_MIN && magnitude <= DBL_MAX;
}

template <typename Power>
double WideRangePressureDrop(double L, double n, float D, double Q, Power power) {
  static constexpr Wide kWideCoefficient{kCoefficient / 16, 4};
  static constexpr Wide kWideMillion{kLitresPerCubicMetreSquared / 1048576, 20};

  Wide a = Multiply(kWideCoefficient, Widened(n));
  a = Multiply(a, Widened(n));
  Wide b = Multiply(Widened(Q), Widened(Q));
  b = Divide(b, kWideMillion);
  Wide c = Multiply(a, b);
  c = Multiply(c, Widened(L));
  const double numerator = Stored(c);
  return Stored(Divide(Widened(numerator), Widened(power(D))));
}

// `power` takes the single-precision diameter and gives d^5.333 for every D,
// zeros, infinities, negatives and NaNs included.
template <typename Power>
double PressureDropWith(double L, double n, float D, double Q, Power power) {
  if (std::isnan(n)) return Quieted(n);
  if (std::isnan(Q)) return Quieted(Q);
  if (std::isnan(L)) return Quieted(L);
  if (std::isnan(D)) return power(D);

  static_assert(FLT_EVAL_METHOD == 0, "each step must round to a double");
  if (D > 0 && D <= FLT_MAX) {
    double a = kCoefficient * n;
    const bool aNormal = IsNormal(a);
    a = a * n;
    double b = Q * Q;
    const bool bNormal = IsNormal(b);
    b = b / kLitresPerCubicMetreSquared;
    double c = a * b;
    const bool cNormal = IsNormal(c);
    c = c * L;
    const double h = c / power(D);
    if (aNormal && IsNormal(a) && bNormal && IsNormal(b) && cNormal && IsNormal(c) && IsNormal(h)) return h;
  }
  return WideRangePressureDrop(L, n, D, Q, power);
}

}  // namespace pressure_drop_steps
