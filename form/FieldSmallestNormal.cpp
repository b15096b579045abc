/*
 * Compares a decimal magnitude with the tie point just below 2^-1022 digit by digit, so no
 * rounding can blur the answer. The tie point's digits are built once, at compile time, as one
 * large integer, and each call then only walks two digit strings.
 */
#include "form/FieldSmallestNormal.h"

#include <array>
#include <cstdint>

namespace {

// The decimal digits of the tie point 2^-1022 - 2^-1076 = (2^54 - 1) * 5^1076 * 10^-1076,
// as 0.d1 d2 ... x 10^exponent. Worked out by the compiler in base 10^9 limbs.
struct TieDigits {
  std::array<char, 800> digits{};
  int count = 0;
  int exponent = 0;
};

constexpr TieDigits MakeTieDigits() {
  constexpr std::uint64_t kBase = 1000000000;
  // The integer has 769 digits, which take 86 limbs here and fit the 800 characters of the digit
  // array.
  std::array<std::uint64_t, 100> limbs{};  // least significant first
  int used = 0;
  for (std::uint64_t start = (std::uint64_t{1} << 54) - 1; start != 0; start /= kBase)
    limbs[static_cast<std::size_t>(used++)] = start % kBase;

  auto multiply = [&](std::uint64_t factor) {
    std::uint64_t carry = 0;
    for (int i = 0; i < used; ++i) {
      // A limb below 10^9 times a factor of at most 5^13, plus the carry, stays near 1.2 * 10^18
      // and cannot overflow 64 bits.
      const std::uint64_t product = limbs[static_cast<std::size_t>(i)] * factor + carry;
      limbs[static_cast<std::size_t>(i)] = product % kBase;
      carry = product / kBase;
    }
    for (; carry != 0; carry /= kBase) limbs[static_cast<std::size_t>(used++)] = carry % kBase;
  };
  // 1076 = 82 * 13 + 10, so 82 rounds multiply by 5^13 and the rest is 5^10.
  int fives = 1076;
  for (; fives >= 13; fives -= 13) multiply(1220703125);  // 5^13
  std::uint64_t rest = 1;
  for (; fives > 0; --fives) rest *= 5;
  multiply(rest);

  TieDigits tie;
  for (int i = used - 1; i >= 0; --i) {
    char group[9]{};
    std::uint64_t limb = limbs[static_cast<std::size_t>(i)];
    for (int k = 8; k >= 0; --k, limb /= 10) group[k] = static_cast<char>('0' + limb % 10);
    for (char c : group) {
      if (tie.count == 0 && c == '0') continue;
      tie.digits[static_cast<std::size_t>(tie.count++)] = c;
    }
  }
  // Taken before zeros at the end are dropped, as every digit of the integer counts: 769 - 1076 =
  // -307.
  tie.exponent = tie.count - 1076;
  while (tie.digits[static_cast<std::size_t>(tie.count - 1)] == '0') --tie.count;
  return tie;
}

constexpr TieDigits kTie = MakeTieDigits();
static_assert(kTie.exponent == -307 && kTie.digits[0] == '2' && kTie.digits[1] == '2');

}  // namespace

bool ReachesSmallestNormal(const Significand& magnitude) {
  if (magnitude.isZero()) return false;
  // Neither first digit is zero, so differing exponents settle the order alone.
  if (magnitude.exponent != kTie.exponent) return magnitude.exponent > kTie.exponent;
  const std::size_t size = magnitude.size();
  const auto tieCount = static_cast<std::size_t>(kTie.count);
  for (std::size_t i = 0; i < tieCount; ++i) {
    if (i == size) return false;  // ran out first: below the tie point
    if (magnitude[i] != kTie.digits[i]) return magnitude[i] > kTie.digits[i];
  }
  return true;  // the tie point itself or above it
}
