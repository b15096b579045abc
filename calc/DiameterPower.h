#pragma once

// p = d^5.333 for the diameter d widened from single precision, 5.333 the
// double nearest to it, rounded to nearest from the exact value: the same
// bits on every processor and with every C library. +0 and -0 give +0, +inf
// and -inf give +inf, a negative finite D gives the default NaN and a NaN D
// comes back widened (sign and payload kept, quiet bit set). D = 1 gives 1.
double DiameterPower(float D);

// d^4.87 (Hazen-Williams) and d^(16/3) (Manning, 16/3 as FormulaPower's
// double-double) by the same method with tables made for each exponent:
// equal to FormulaPower(D, y) of the widened D for every single D, special
// values included (-0 and negative D give the default NaN).
double DiameterPower487(float D);
double DiameterPowerSixteenThirds(float D);

// x^1.852 and x^1.85 (Hazen-Williams' flow exponents, the doubles nearest
// them) for a double x, by the same method with a second reduction term for
// the bits a single lacks: equal to FormulaPower(x, y) for every x (outside
// 2^-126 to 2^128, and where its fast path cannot round, it is FormulaPower).
double FlowPower1852(double x);
double FlowPower185(double x);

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

// The same for each exponent, with the same bounds.
enum class Exponent { k5333, k487, kSixteenThirds };
Approximation FastApproximation(Exponent y, float D);
Approximation AccurateApproximation(Exponent y, float D);

// The flow powers' fast path, for x in [2^-126, 2^128), within kFlowFastBound.
enum class FlowExponent { k1852, k185 };
Approximation FlowFastApproximation(FlowExponent y, double x);
inline constexpr double kFlowFastBound = 0x1p-72;

inline constexpr double kFastBound = 0x1p-75;
inline constexpr double kAccurateBound = 0x1p-100;

// Whether every value within bound * hi of hi + lo rounds to the same double;
// if so, that double is `rounded`.
bool RoundsAlike(Approximation a, double bound, double& rounded);

}  // namespace diameter_power
