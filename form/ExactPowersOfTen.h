#pragma once

#include <array>
#include <cstddef>

// 10^0 to 10^22, the powers of ten that a double holds exactly: a product or
// quotient of an exact integer and one of them is rounded once.
inline constexpr int kLargestExactPowerOfTen = 22;
inline constexpr std::array<double, kLargestExactPowerOfTen + 1> kExactPowersOfTen = [] {
  std::array<double, kLargestExactPowerOfTen + 1> powers{};
  double power = 1;
  for (double& p : powers) {
    p = power;
    power *= 10;  // exact up to 10^22
  }
  return powers;
}();
static_assert(kExactPowersOfTen[kLargestExactPowerOfTen] == 1e22);
