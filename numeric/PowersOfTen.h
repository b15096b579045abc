#pragma once

#include <array>

// 10^0 to 10^22: exact doubles, so a product or quotient with one of them is
// rounded once.
inline constexpr int kLargestExactPowerOfTen = 22;
inline constexpr std::array<double, kLargestExactPowerOfTen + 1> kExactPowersOfTen = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// floor(e * log10(2)): the power of ten of the first digit of 2^e, and so of
// any value in [2^e, 2^(e+1)) or one below it. Exact for e from -1650 to 1650
// (a test checks each), which holds every binary exponent of a double.
inline constexpr int kFloorLog10OfPowerOfTwoReach = 1650;
constexpr int FloorLog10OfPowerOfTwo(int e) { return (e * 78913) >> 18; }  // 78913 / 2^18: log10(2) rounded down

// The double nearest to 10^k, for k from -kNearestPowerOfTenReach to
// kNearestPowerOfTenReach.
inline constexpr int kNearestPowerOfTenReach = 308;
double NearestPowerOfTen(int k);
