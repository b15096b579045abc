#pragma once

// Hazen-Williams in the two forms the codes print, over q = Q / 1000 (m^3/s)
// and d = D (m), with each power correctly rounded (FormulaPower):
//   outdoor mains (GB 50013): i = 10.67 q^1.852 / (C^1.852 d^4.87)   (m/m)
//   building supply (GB 50015): i = 105 C^-1.85 d^-4.87 q^1.85       (kPa/m)
// computed as i = (k q^x) / (C^x d^4.87), and the head loss h = i L (m), the
// building form's kPa turned to metres of water by 9.80665 kPa/m (1000 kg/m^3
// at standard gravity, 9.80665 m/s^2). The exponents are the doubles nearest
// to the printed decimals.
namespace hazen_williams {
inline constexpr double kMainsCoefficient = 10.67;
inline constexpr double kMainsFlowExponent = 1.852;
inline constexpr double kBuildingCoefficient = 105;
inline constexpr double kBuildingFlowExponent = 1.85;
inline constexpr double kDiameterExponent = 4.87;
inline constexpr double kKilopascalsPerMetreOfWater = 9.80665;
}  // namespace hazen_williams

// i in m/m (outdoor mains) and kPa/m (building supply): NaN or negative
// inputs give the default NaN.
double HazenWilliamsMainsGradient(double C, float D, double Q);
double HazenWilliamsBuildingGradient(double C, float D, double Q);

// h in m.
double HazenWilliamsMainsHeadLoss(double C, double L, float D, double Q);
double HazenWilliamsBuildingHeadLoss(double C, double L, float D, double Q);
