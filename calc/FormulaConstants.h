#pragma once

#include <bit>
#include <cstdint>

// The head-loss formula's constants, each the double nearest to its decimal.
inline constexpr double kCoefficient = 10.67;
inline constexpr double kLitresPerCubicMetreSquared = 1000000.0;  // (L/s)^2 to (m^3/s)^2, applied as a division
inline constexpr double kExponent = 5.333;                        // not 16/3

// The NaN that invalid operations give: sign bit and the highest fraction bit set.
inline constexpr std::uint64_t kDefaultNaNBits = 0xFFF8000000000000;
inline constexpr double DefaultNaN() { return std::bit_cast<double>(kDefaultNaNBits); }
