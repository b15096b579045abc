#include "form/ScaledFieldDigits.h"

#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// 10^0 to 10^22 are exact doubles.
constexpr int kLargestExactPower = 22;
constexpr std::array<double, kLargestExactPower + 1> kPowersOfTen = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// "00" to "99", for writing two digits at a time.
constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (std::size_t i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

// A rest this close to the cut is left to the exact route. The scaled value is
// off by far less (about 1e-16 of a unit); the margin only has to be safe.
constexpr double kMargin = 1e-9;

// The unevaluated sum hi + lo, with |lo| at most about one unit in the last place of hi.
struct DoubleDouble {
  double hi;
  double lo;
};

DoubleDouble ExactProduct(double x, double y) {
  const double hi = x * y;
  return {hi, std::fma(x, y, -hi)};
}

DoubleDouble Normalised(double hi, double lo) {
  const double sum = hi + lo;
  return {sum, lo - (sum - hi)};
}

// magnitude * 10^k for k from -22 to 44: exact for k from 0 to 22; otherwise
// within about 2^-104 of the value (a product of the low part, or the quotient
// of the exact remainder of a division).
bool ScaledByPowerOfTen(double magnitude, int k, DoubleDouble& scaled) {
  if (k >= 0 && k <= kLargestExactPower) {
    scaled = ExactProduct(magnitude, kPowersOfTen[static_cast<std::size_t>(k)]);
    return true;
  }
  if (k > kLargestExactPower && k <= 2 * kLargestExactPower) {
    const double second = kPowersOfTen[static_cast<std::size_t>(k - kLargestExactPower)];
    const DoubleDouble first = ExactProduct(magnitude, kPowersOfTen[kLargestExactPower]);
    const DoubleDouble both = ExactProduct(first.hi, second);
    scaled = Normalised(both.hi, both.lo + first.lo * second);
    return true;
  }
  if (k < 0 && k >= -kLargestExactPower) {
    const double divisor = kPowersOfTen[static_cast<std::size_t>(-k)];
    const double quotient = magnitude / divisor;
    // The remainder of a correctly rounded quotient is an exact double.
    scaled = Normalised(quotient, std::fma(-quotient, divisor, magnitude) / divisor);
    return true;
  }
  return false;
}

}  // namespace

bool ScaledFieldDigits(double magnitude, int precision, DecimalDigits& digits) {
  if (precision < 1 || precision > 15 || !(magnitude >= DBL_MIN && magnitude <= DBL_MAX)) return false;
  const auto top = kPowersOfTen[static_cast<std::size_t>(precision)];

  // floor(binary exponent * log10 2): the power of ten of the first digit, or one below it.
  const int binaryExponent = static_cast<int>(std::bit_cast<std::uint64_t>(magnitude) >> 52) - 1023;
  int power = (binaryExponent * 78913) >> 18;
  DoubleDouble w;
  if (!ScaledByPowerOfTen(magnitude, precision - 1 - power, w)) return false;
  if (w.hi > top || (w.hi == top && w.lo >= 0)) {
    ++power;
    if (!ScaledByPowerOfTen(magnitude, precision - 1 - power, w)) return false;
  }

  // w < 10^precision < 2^53, so its integer part converts exactly.
  auto kept = static_cast<std::uint64_t>(w.hi);
  double rest = (w.hi - static_cast<double>(kept)) + w.lo;
  if (rest < 0) {
    --kept;
    rest += 1;
  } else if (rest >= 1) {
    ++kept;
    rest -= 1;
  }
  const auto bottom = static_cast<std::uint64_t>(kPowersOfTen[static_cast<std::size_t>(precision - 1)]);
  if (kept < bottom || kept >= static_cast<std::uint64_t>(top)) return false;  // the power estimate was off

  const double cut = 0.5 - 0.5 / kPowersOfTen[static_cast<std::size_t>(17 - precision)];
  if (std::fabs(rest - cut) <= kMargin) return false;
  if (rest > cut && ++kept == static_cast<std::uint64_t>(top)) {
    kept = bottom;
    ++power;
  }

  // All the kept digits, two at a time from the last; then the zeros at the end go.
  char* const out = digits.digits.data();
  int i = precision;
  for (; i >= 2; i -= 2, kept /= 100) std::memcpy(out + i - 2, &kDigitPairs[2 * (kept % 100)], 2);
  if (i == 1) out[0] = static_cast<char>('0' + kept);
  digits.count = precision;
  while (digits.count > 1 && out[digits.count - 1] == '0') --digits.count;
  digits.exponent = power;
  return true;
}
