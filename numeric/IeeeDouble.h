#pragma once

#include <bit>
#include <cstdint>

// The bits of an IEEE 754 double that the program looks at, named once.
inline constexpr std::uint64_t kSignBit = std::uint64_t{1} << 63;
inline constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 51;  // the highest fraction bit

// 2^-1022, the smallest positive normal double.
inline constexpr double kSmallestNormal = 0x1p-1022;

// The program's one NaN for an invalid operation (0 / 0, inf / inf, inf - inf,
// 0 * inf, the power of a negative diameter): sign bit and quiet bit set,
// written "-1.#IND". Processors disagree (x86-64 gives this one, aarch64 the
// same without the sign), so the pure code makes it itself.
inline constexpr std::uint64_t kDefaultNaNBits = 0xFFF8000000000000;
inline constexpr double DefaultNaN() { return std::bit_cast<double>(kDefaultNaNBits); }

// A NaN operand as an operation passes it on: quiet bit set, sign and payload kept.
inline constexpr double Quieted(double nan) {
  return std::bit_cast<double>(std::bit_cast<std::uint64_t>(nan) | kQuietBit);
}
