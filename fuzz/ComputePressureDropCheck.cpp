// ComputePressureDrop on any inputs: the plain double expression wherever no
// intermediate leaves the normal range, an extended-precision model elsewhere,
// and the sign and NaN rules everywhere. Both take the power from
// DiameterPower, which its own tests hold to the nearest double.
#include "FuzzCheck.h"
#include "calc/ComputePressureDrop.h"
#include "calc/DiameterPower.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr std::uint64_t kDefaultNaN = 0xFFF8000000000000;

std::uint64_t BitsOf(double x) { return std::bit_cast<std::uint64_t>(x); }

// A step's result is exact or correctly rounded in plain double arithmetic
// unless it left the normal range: a subnormal, an overflow from finite
// operands, or a zero from non-zero operands.
bool StaysNormal(double result, double x, double y) {
  if (std::isnormal(result) || std::isnan(result)) return true;
  const bool finite = std::isfinite(x) && std::isfinite(y);
  if (std::isinf(result)) return !finite;
  if (result == 0) return x == 0 || y == 0 || !finite;
  return false;  // subnormal
}

struct Inputs {
  double L, n, Q;
  float D;
};

std::string Call(const Inputs& in) {
  char text[160];
  std::snprintf(text, sizeof text, "ComputePressureDrop(L=%a, n=%a, D=%a, Q=%a)", in.L, in.n, static_cast<double>(in.D),
                in.Q);
  return text;
}

// The formula with a 64-bit significand and a wide exponent, stored to double
// at the numerator and at the result, as the formula's definition does. It
// differs from the real thing by a few units in the last place (and by one
// unit of a subnormal numerator, which the quotient can magnify).
struct Model {
  long double numerator;  // before its store
  double storedNumerator;
  double power;
  long double quotient;  // before its store
  double result;
};

Model Evaluate(const Inputs& in) {
  Model m{};
  const long double n = in.n, Q = in.Q, L = in.L;
  m.numerator = (((10.67L * n) * n) * ((Q * Q) / 1000000.0L)) * L;
  m.storedNumerator = static_cast<double>(m.numerator);
  m.power = DiameterPower(in.D);
  m.quotient = static_cast<long double>(m.storedNumerator) / m.power;
  m.result = static_cast<double>(m.quotient);
  return m;
}

// Within rounding of the largest double: the store may go either way.
bool NearOverflow(long double x) {
  const long double limit = DBL_MAX;
  return std::fabs(x) > limit * (1 - 1e-12L) && std::fabs(x) < limit * (1 + 1e-12L);
}

}  // namespace

std::string CheckComputePressureDrop(std::string_view bytes) {
  Inputs in{};
  unsigned char raw[28] = {};
  if (!bytes.empty()) std::memcpy(raw, bytes.data(), std::min(bytes.size(), sizeof raw));
  std::memcpy(&in.L, raw, 8);
  std::memcpy(&in.n, raw + 8, 8);
  std::memcpy(&in.Q, raw + 16, 8);
  std::memcpy(&in.D, raw + 24, 4);

  const double h = ComputePressureDrop(in.L, in.n, in.D, in.Q);
  const std::string call = Call(in) + " = " + Bits(h);
  const bool nanInput = std::isnan(in.L) || std::isnan(in.n) || std::isnan(in.Q) || std::isnan(in.D);

  // n and Q enter squared, so their signs never matter; L's sign is the result's.
  if (!std::isnan(in.n) && !std::isnan(in.Q)) {
    Inputs positive = in;
    positive.n = std::fabs(in.n);
    positive.Q = std::fabs(in.Q);
    const double again = ComputePressureDrop(positive.L, positive.n, positive.D, positive.Q);
    if (BitsOf(again) != BitsOf(h)) return call + ", but with |n| and |Q| it is " + Bits(again);
    if (!nanInput && !std::isnan(h)) {
      const double negated = ComputePressureDrop(-in.L, in.n, in.D, in.Q);
      if (BitsOf(negated) != BitsOf(-h)) return call + ", but with -L it is " + Bits(negated) + ", not the negation";
      if (std::signbit(h) != std::signbit(in.L)) return call + ": the sign is not L's";
    }
  }
  if (nanInput) return std::isnan(h) ? std::string() : call + ": a NaN input gave a number";
  if (std::isnan(h) && BitsOf(h) != kDefaultNaN) return call + ": a NaN other than the default NaN";

  // The plain expression, step by step.
  const double a1 = 10.67 * in.n, a2 = a1 * in.n;
  const double b1 = in.Q * in.Q, b2 = b1 / 1000000.0;
  const double c1 = a2 * b2, c2 = c1 * in.L;
  const double p = DiameterPower(in.D);  // correctly rounded; checked over every single by its own test
  const double plain = c2 / p;
  const bool normal = StaysNormal(a1, 10.67, in.n) && StaysNormal(a2, a1, in.n) && StaysNormal(b1, in.Q, in.Q) &&
                      StaysNormal(b2, b1, 1e6) && StaysNormal(c1, a2, b2) && StaysNormal(c2, c1, in.L) &&
                      StaysNormal(plain, c2, p);
  if (normal) {
    const std::uint64_t want = std::isnan(plain) ? kDefaultNaN : BitsOf(plain);
    if (BitsOf(h) != want) return call + "; the plain expression gives " + Bits(plain);
    return {};
  }

  // Some intermediate left the normal range: compare with the wide model. Its
  // relative error is a few units in the last place, or one unit of a
  // subnormal numerator, which can be a large part of it.
  const Model m = Evaluate(in);
  const long double smallest = std::ldexp(1.0L, -1074);
  long double slack = 1e-13L;
  if (std::fabs(m.numerator) < DBL_MIN) slack += 2 * smallest / std::fmax(std::fabs(m.numerator), smallest);
  const long double limit = DBL_MAX;
  const bool nearOverflow = NearOverflow(m.numerator) || (std::fabs(m.quotient) > limit / (1 + slack) &&
                                                          std::fabs(m.quotient) < limit * (1 + slack));
  // Whether a numerator just above zero is stored as zero decides 0/0 against x/0.
  const bool nearZeroOverZero = m.power == 0 && std::fabs(m.numerator) < 2 * smallest;
  if (nearOverflow || nearZeroOverZero) return {};  // either side of the store is fair
  const std::string model = "; the wide model gives " + Bits(m.result);
  if (std::isnan(m.result) != std::isnan(h)) return call + model;
  if (std::isnan(h)) return {};
  if (std::isinf(m.result) || std::isinf(h)) return BitsOf(h) == BitsOf(m.result) ? std::string() : call + model;
  if (std::signbit(h) != std::signbit(m.result)) return call + model;
  const long double tolerance = slack * std::fabs(m.quotient) + 2 * smallest;
  if (std::fabs(static_cast<long double>(h) - m.quotient) > tolerance) return call + model;
  return {};
}
