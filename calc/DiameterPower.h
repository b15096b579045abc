#pragma once

// p = d^5.333 for the diameter d widened from single precision, 5.333 the
// double nearest to it, rounded to nearest from the exact value: the same
// bits on every processor and with every C library. +0 and -0 give +0, +inf
// and -inf give +inf, a negative finite D gives the default NaN and a NaN D
// comes back widened (sign and payload kept, quiet bit set). D = 1 gives 1.
double DiameterPower(float D);

// Its two evaluations, for the tests. Each takes a finite positive D and
// gives the unevaluated sum hi + lo, normalised (|lo| at most half a unit in
// the last place of hi), within bound * hi of the exact power.
namespace diameter_power {

struct Approximation {
  double hi;
  double lo;
};

Approximation FastApproximation(float D);
Approximation AccurateApproximation(float D);

inline constexpr double kFastBound = 0x1p-75;
inline constexpr double kAccurateBound = 0x1p-100;

// Whether every value within bound * hi of hi + lo rounds to the same double;
// if so, that double is `rounded`.
bool RoundsAlike(Approximation a, double bound, double& rounded);

}  // namespace diameter_power
