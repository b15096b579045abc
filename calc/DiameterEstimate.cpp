#include "calc/DiameterEstimate.h"

#include "calc/ComputePressureDrop.h"
#include "calc/FormulaConstants.h"
#include "numeric/IeeeDouble.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace {

constexpr double kLn2 = 0x1.62e42fefa39efp-1;

// 1/(2k + 1) for ln m = 2 atanh(s) = 2 (s + s^3/3 + s^5/5 + ...), and 1/k! for e^u.
constexpr std::array<double, 7> kOddReciprocals = {1.0, 1.0 / 3, 1.0 / 5, 1.0 / 7, 1.0 / 9, 1.0 / 11, 1.0 / 13};
constexpr std::array<double, 12> kInverseFactorials = [] {
  std::array<double, 12> c{};
  double f = 1;
  for (std::size_t k = 0; k < c.size(); ++k) {
    if (k > 0) f *= static_cast<double>(k);
    c[k] = 1 / f;
  }
  return c;
}();

// x^exponent for a finite positive x, to about 1e-12: only the place a search
// starts from. Zeros, infinities and NaNs come back as they are, a negative x
// gives NaN, as pow gives them for this exponent.
double RoughPower(double x, double exponent) {
  if (std::isnan(x) || x == 0 || std::isinf(x)) return x;
  if (x < 0) return DefaultNaN();
  // ln x = k ln 2 + ln m, m in [sqrt(1/2), sqrt(2)), |s| < 0.172.
  int k = 0;
  double m = std::frexp(x, &k);
  if (m < 0.70710678118654752) {
    m *= 2;
    --k;
  }
  const double s = (m - 1) / (m + 1);
  const double s2 = s * s;
  double series = kOddReciprocals.back();
  for (std::size_t i = kOddReciprocals.size() - 1; i-- > 0;) series = series * s2 + kOddReciprocals[i];
  const double t = (k * kLn2 + 2 * s * series) * exponent;
  // e^t = 2^j e^u, |u| <= ln 2 / 2.
  const double j = std::nearbyint(t / kLn2);
  const double u = t - j * kLn2;
  double e = kInverseFactorials.back();
  for (std::size_t i = kInverseFactorials.size() - 1; i-- > 0;) e = e * u + kInverseFactorials[i];
  return std::ldexp(e, static_cast<int>(j));
}

}  // namespace

double DiameterEstimate(double L, double n, double Q, double h) {
  const double numerator = ComputePressureDrop(L, n, 1.0f, Q);
  return RoughPower(numerator / h, 1 / kExponent);
}
