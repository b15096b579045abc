#include "calc/DiameterEstimate.h"

#include "calc/ComputePressureDrop.h"
#include "calc/FormulaConstants.h"

#include <cmath>

namespace {

constexpr double kLn2 = 0x1.62e42fefa39efp-1;

// x^exponent for a finite positive x, to about 1e-13: only the place a search
// starts from. Zeros, infinities and NaNs come back as they are, a negative x
// gives NaN, as pow gives them for this exponent.
double RoughPower(double x, double exponent) {
  if (std::isnan(x) || x == 0 || std::isinf(x)) return x;
  if (x < 0) return DefaultNaN();
  // ln x = k ln 2 + ln m, m in [sqrt(1/2), sqrt(2)), ln m = 2 atanh(s).
  int k = 0;
  double m = std::frexp(x, &k);
  if (m < 0.70710678118654752) {
    m *= 2;
    --k;
  }
  const double s = (m - 1) / (m + 1);
  const double s2 = s * s;
  double series = 1.0 / 17;
  for (int i = 15; i >= 1; i -= 2) series = series * s2 + 1.0 / i;
  const double t = (k * kLn2 + 2 * s * series) * exponent;
  // e^t = 2^j e^u, |u| <= ln 2 / 2.
  const double j = std::nearbyint(t / kLn2);
  const double u = t - j * kLn2;
  double e = 1;
  for (int i = 16; i >= 1; --i) e = 1 + e * u / i;
  return std::ldexp(e, static_cast<int>(j));
}

}  // namespace

double DiameterEstimate(double L, double n, double Q, double h) {
  const double numerator = ComputePressureDrop(L, n, 1.0f, Q);
  return RoughPower(numerator / h, 1 / kExponent);
}
