#pragma once

// The Darcy friction factor f of Colebrook and White's equation,
//   1/sqrt(f) = -2 log10(a + b / sqrt(f)),  a = (e / 1000) / (3.7 d),  b = 2.51 / Re,
// for a >= 0 and b > 0: x = 1/sqrt(f) is the double nearest the root (see
// ColebrookWhite.cpp for the iteration and its stopping rule), and f = 1 / (x x).
// NaN when there is no positive root (a >= 1: a roughness of 3.7 diameters or
// more), or for NaN or negative a or b.
double ColebrookWhiteFrictionFactor(double a, double b);

// The root x itself.
double ColebrookWhiteRoot(double a, double b);

namespace colebrook_white {
inline constexpr double kRoughnessDivisor = 3.7;
inline constexpr double kReynoldsNumerator = 2.51;
inline constexpr int kMostNewtonSteps = 64;
}  // namespace colebrook_white
