#include "calc/ComputePressureDrop.h"

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>

// The formula is defined as if every step ran with 53-bit significands but an
// exponent range wider than a double's, confined to double range only where the
// numerator c and the result h are stored. Plain double arithmetic
// gives the same bits whenever every intermediate is a normal double, so that is
// the fast path; anything else goes through a significand/exponent pair.
//
// NaNs never depend on the processor's NaN rules:
// - invalid operations (0 * inf, 0 / 0, inf / inf, a negative diameter) give the
//   default NaN, bit pattern 0xFFF8000000000000;
// - a NaN input is returned quieted, sign and payload kept. When several inputs
//   are NaNs, the first in evaluation order wins: n, then Q, then L, then D.

namespace {

constexpr double kCoefficient = 10.67;
constexpr double kLitresPerCubicMetreSquared = 1000000.0;
constexpr double kExponent = 5.333;

double DefaultNaN() { return std::bit_cast<double>(std::uint64_t{0xFFF8000000000000}); }

double Quieted(double nan) {
  return std::bit_cast<double>(std::bit_cast<std::uint64_t>(nan) | std::uint64_t{0x0008000000000000});
}

// Float NaN to double NaN as a conversion does it, but without relying on the
// hardware to keep the payload: sign and fraction bits kept, quiet bit set.
double WidenedNaN(float nan) {
  const std::uint64_t bits = std::bit_cast<std::uint32_t>(nan);
  const std::uint64_t sign = (bits >> 31) << 63;
  const std::uint64_t fraction = (bits & 0x007FFFFF) << 29;
  return std::bit_cast<double>(sign | 0x7FF8000000000000 | fraction);
}

// m * 2^e with m in [0.5, 1) for finite non-zero values; zeros, infinities and
// NaNs sit in m with e = 0. Products and quotients of two such m stay well inside
// the normal range, so each is rounded to 53 bits exactly as the wide step would.
struct Wide {
  double m;
  int e;
};

Wide Normalised(double m, int e) {
  if (!std::isfinite(m) || m == 0) return {m, 0};
  int k = 0;
  const double f = std::frexp(m, &k);
  return {f, e + k};
}

Wide Split(double x) { return Normalised(x, 0); }

Wide Multiply(Wide x, Wide y) {
  if (std::isnan(x.m)) return x;
  if (std::isnan(y.m)) return y;
  if ((x.m == 0 && std::isinf(y.m)) || (std::isinf(x.m) && y.m == 0)) return {DefaultNaN(), 0};
  return Normalised(x.m * y.m, x.e + y.e);
}

Wide Divide(Wide x, Wide y) {
  if (std::isnan(x.m)) return x;
  if (std::isnan(y.m)) return y;
  if ((x.m == 0 && y.m == 0) || (std::isinf(x.m) && std::isinf(y.m))) return {DefaultNaN(), 0};
  return Normalised(x.m / y.m, x.e - y.e);
}

// Confines the value to double range: overflow gives an infinity, and a value in
// the subnormal range is rounded (a second time) to the subnormal grid.
double Stored(Wide x) { return std::ldexp(x.m, x.e); }

// d^5.333 for every d the widened diameter can be; only a finite positive d
// reaches the library's pow, so no NaN comes from its conventions.
double Power(double d) {
  if (std::isnan(d)) return d;
  if (d == 0) return 0.0;
  if (d < 0) return std::isinf(d) ? HUGE_VAL : DefaultNaN();
  if (std::isinf(d)) return d;
  return std::pow(d, kExponent);
}

bool IsNormal(double x) {
  const double magnitude = std::fabs(x);
  // Strictly above the smallest normal: a plain result of exactly DBL_MIN may
  // have been rounded up from a value the wide step keeps below it.
  return magnitude > DBL_MIN && magnitude <= DBL_MAX;
}

double WideRangePressureDrop(double L, double n, double d, double Q) {
  static constexpr Wide kWideCoefficient{10.67 / 16, 4};
  static constexpr Wide kWideMillion{1000000.0 / 1048576, 20};

  Wide a = Multiply(kWideCoefficient, Split(n));
  a = Multiply(a, Split(n));
  Wide b = Multiply(Split(Q), Split(Q));
  b = Divide(b, kWideMillion);
  Wide c = Multiply(a, b);
  c = Multiply(c, Split(L));
  const double numerator = Stored(c);
  const double p = Power(d);
  return Stored(Divide(Split(numerator), Split(p)));
}

}  // namespace

double ComputePressureDrop(double L, double n, float D, double Q) {
  if (std::isnan(n)) return Quieted(n);
  if (std::isnan(Q)) return Quieted(Q);
  if (std::isnan(L)) return Quieted(L);
  if (std::isnan(D)) return WidenedNaN(D);

  const double d = static_cast<double>(D);

#if FLT_EVAL_METHOD == 0
  if (d > 0 && d <= DBL_MAX) {
    double a = kCoefficient * n;
    const bool aNormal = IsNormal(a);
    a = a * n;
    double b = Q * Q;
    const bool bNormal = IsNormal(b);
    b = b / kLitresPerCubicMetreSquared;
    double c = a * b;
    const bool cNormal = IsNormal(c);
    c = c * L;
    const double h = c / std::pow(d, kExponent);
    if (aNormal && IsNormal(a) && bNormal && IsNormal(b) && cNormal && IsNormal(c) && IsNormal(h))
      return h;
  }
#endif

  return WideRangePressureDrop(L, n, d, Q);
}
