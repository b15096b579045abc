#pragma once

// Kinematic viscosity of water (m^2/s) at `celsius`, 0 to 39 °C, from the
// International Critical Tables (1928-29) as tabulated per degree in mm^2/s
// (centistokes): linear between the two whole degrees around it, then divided
// by 10^6. NaN for a temperature outside the table (or NaN).
double WaterKinematicViscosity(double celsius);

inline constexpr double kLowestWaterTemperature = 0;
inline constexpr double kHighestWaterTemperature = 39;
