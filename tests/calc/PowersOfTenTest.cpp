#include "calc/PowersOfTen.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstddef>
#include <string>

namespace {

// The standard library reads a decimal text to its nearest double.
double Read(const std::string& text) {
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

TEST(PowersOfTen, EveryTabledPowerIsTheNearestDouble) {
  for (int k = -kNearestPowerOfTenReach; k <= kNearestPowerOfTenReach; ++k)
    EXPECT_EQ(NearestPowerOfTen(k), Read("1e" + std::to_string(k))) << "10^" << k;
}

TEST(PowersOfTen, TheExactOnesAreExact) {
  double power = 1;
  for (std::size_t k = 0; k < kExactPowersOfTen.size(); ++k, power *= 10) {
    EXPECT_EQ(kExactPowersOfTen[k], power) << "10^" << k;  // each product exact up to 10^22
    EXPECT_EQ(kExactPowersOfTen[k], NearestPowerOfTen(static_cast<int>(k)));
  }
}

}  // namespace
