#include "numeric/PowersOfTen.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstddef>
#include <string>
#include <vector>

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

// 2^e has floor(e log10 2) + 1 decimal digits, counted here on 2^e written out
// by doubling; e log10 2 is no integer for e != 0, so floor(-e log10 2) is one
// below -floor(e log10 2).
TEST(FloorLog10OfPowerOfTwo, ExactOverItsReach) {
  EXPECT_EQ(FloorLog10OfPowerOfTwo(0), 0);
  std::vector<int> digits{1};  // 2^e, least significant digit first
  for (int e = 1; e <= kFloorLog10OfPowerOfTwoReach; ++e) {
    int carry = 0;
    for (int& d : digits) {
      const int twice = 2 * d + carry;
      d = twice % 10;
      carry = twice / 10;
    }
    if (carry != 0) digits.push_back(carry);
    const int floorLog10 = static_cast<int>(digits.size()) - 1;
    ASSERT_EQ(FloorLog10OfPowerOfTwo(e), floorLog10) << "2^" << e;
    ASSERT_EQ(FloorLog10OfPowerOfTwo(-e), -floorLog10 - 1) << "2^-" << e;
  }
}

}  // namespace
