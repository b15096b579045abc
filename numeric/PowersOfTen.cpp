#include "numeric/PowersOfTen.h"

#include "numeric/ExactArithmetic.h"

#include <cstddef>

namespace {

// 10^k by squaring in double-double arithmetic, from 10 or from 1/10 (to
// within 2^-106): a few dozen products, each within 2^-104 of its value, so
// far closer than the 2^-54 that decides the nearest double. A test compares
// every entry with the standard library's reading of "1e<k>".
constexpr double PowerOfTen(int k) {
  const double tenth = 1.0 / 10;
  const DoubleDouble exactTenth = TwoProduct(10, tenth);  // 10 * tenth, exactly
  DoubleDouble base = k >= 0 ? DoubleDouble{10, 0} : DoubleDouble{tenth, ((1 - exactTenth.hi) - exactTenth.lo) / 10};
  DoubleDouble power{1, 0};
  for (unsigned n = static_cast<unsigned>(k >= 0 ? k : -k); n != 0; n >>= 1) {
    if (n & 1) power = Product(power, base);
    if (n > 1) base = Product(base, base);
  }
  return power.hi + power.lo;
}

constexpr auto kPowers = [] {
  std::array<double, 2 * kNearestPowerOfTenReach + 1> powers{};
  for (int k = -kNearestPowerOfTenReach; k <= kNearestPowerOfTenReach; ++k)
    powers[static_cast<std::size_t>(k + kNearestPowerOfTenReach)] = PowerOfTen(k);
  return powers;
}();

}  // namespace

double NearestPowerOfTen(int k) { return kPowers[static_cast<std::size_t>(k + kNearestPowerOfTenReach)]; }
