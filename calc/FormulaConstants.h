#pragma once

// The head-loss formula's constants, each the double nearest to its decimal.
inline constexpr double kCoefficient = 10.67;
inline constexpr double kLitresPerCubicMetreSquared = 1000000.0;  // (L/s)^2 to (m^3/s)^2, applied as a division
inline constexpr double kExponent = 5.333;                        // not 16/3
