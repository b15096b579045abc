#include "form/ScaledFieldDigits.h"

#include "numeric/ExactArithmetic.h"
#include "numeric/PowersOfTen.h"

#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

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

// magnitude * 10^k for k from -22 to 44: exact for k from 0 to 22; otherwise
// within about 2^-104 of the value (a product of the low part, or the quotient
// of the exact remainder of a division). The products lie near 10^precision,
// far from where the error of a product could leave the normal range.
bool ScaledByPowerOfTen(double magnitude, int k, DoubleDouble& scaled) {
  if (k >= 0 && k <= kLargestExactPowerOfTen) {
    scaled = TwoProduct(magnitude, kExactPowersOfTen[static_cast<std::size_t>(k)]);
    return true;
  }
  if (k > kLargestExactPowerOfTen && k <= 2 * kLargestExactPowerOfTen) {
    const double second = kExactPowersOfTen[static_cast<std::size_t>(k - kLargestExactPowerOfTen)];
    const DoubleDouble first = TwoProduct(magnitude, kExactPowersOfTen[kLargestExactPowerOfTen]);
    const DoubleDouble both = TwoProduct(first.hi, second);
    scaled = FastTwoSum(both.hi, both.lo + first.lo * second);
    return true;
  }
  if (k < 0 && k >= -kLargestExactPowerOfTen) {
    const double divisor = kExactPowersOfTen[static_cast<std::size_t>(-k)];
    const double quotient = magnitude / divisor;
    // The remainder of a correctly rounded quotient is an exact double: the
    // product's high part is within a unit of `magnitude`, so both subtractions are exact.
    const DoubleDouble product = TwoProduct(quotient, divisor);
    const double remainder = (magnitude - product.hi) - product.lo;
    scaled = FastTwoSum(quotient, remainder / divisor);
    return true;
  }
  return false;
}

}  // namespace

bool ScaledFieldDigits(double magnitude, int precision, DecimalDigits& digits) {
  if (precision < 1 || precision > 15 || !(magnitude >= DBL_MIN && magnitude <= DBL_MAX)) return false;
  const auto top = kExactPowersOfTen[static_cast<std::size_t>(precision)];

  // The power of ten of the first digit, or one below it.
  const int binaryExponent = static_cast<int>(std::bit_cast<std::uint64_t>(magnitude) >> 52) - 1023;
  int power = FloorLog10OfPowerOfTwo(binaryExponent);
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
  const auto bottom = static_cast<std::uint64_t>(kExactPowersOfTen[static_cast<std::size_t>(precision - 1)]);
  if (kept < bottom || kept >= static_cast<std::uint64_t>(top)) return false;  // the power estimate was off

  const double cut = 0.5 - 0.5 / kExactPowersOfTen[static_cast<std::size_t>(17 - precision)];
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
