#pragma once

// Darcy-Weisbach: h = f (L / d) v^2 / (2 g), g = 9.80665 m/s^2, v the mean
// velocity (FlowVelocity), Re = v d / nu with nu the water's kinematic
// viscosity at `celsius` (WaterViscosity), and the friction factor
//   Re <= 2000: laminar, f = 64 / Re;
//   Re > 2000: Colebrook-White with e the wall's roughness in mm. Between 2000
//   and 4000 the flow is transitional and no formula holds; Colebrook's f,
//   larger than the laminar one there, is taken, the safe side for sizing.
// Steps: t = f L; t = t / d; t = t (v v); h = t / (2 g). Q = 0 gives 0; NaN or
// negative inputs, a temperature outside the table, or a roughness with no
// friction factor give the default NaN.
double DarcyWeisbachHeadLoss(double roughnessMm, double L, float D, double Q, double celsius);

// f alone, for the tests and the gradient.
double DarcyFrictionFactor(double roughnessMm, float D, double Q, double celsius);

namespace darcy_weisbach {
inline constexpr double kStandardGravity = 9.80665;
inline constexpr double kLaminarLimit = 2000;  // Re at or below: 64 / Re
inline constexpr double kLaminarNumerator = 64;
}  // namespace darcy_weisbach
