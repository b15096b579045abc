#pragma once

#include <array>

// A decimal significand d1 d2 ... dn (d1 not zero, no zeros at the end) whose
// first digit stands for 10^exponent.
struct DecimalDigits {
  static constexpr int kCapacity = 18;
  std::array<char, kCapacity> digits{};
  int count = 0;
  int exponent = 0;
};

// Keeps at most `keep` digits (1 to 17), adding one to the last one kept when
// the next digit is 5 or more; a carry out of the first digit leaves the single
// digit 1 and raises the exponent. Zeros left at the end are dropped.
void RoundHalfUp(DecimalDigits& d, int keep);

// The first 17 digits of the exact decimal expansion of `magnitude` (finite,
// greater than zero), rounded half up on the 18th digit alone.
DecimalDigits SeventeenDigits(double magnitude);

// `magnitude` reduced in the two stages to `precision` significant digits (1 to
// 17): the same as RoundHalfUp(SeventeenDigits(magnitude), precision), cheaper
// for short precisions.
DecimalDigits FieldDigits(double magnitude, int precision);
