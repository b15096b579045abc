#pragma once

#include <array>
#include <optional>
#include <string_view>

// The head-loss formulas: the calculator's own and those the design codes
// prescribe by material. Each is a pure function of the section, its
// constants written once beside it; the calculator's is ComputePressureDrop,
// unchanged. Units as the calculator's fields: L (m), D (m, single precision
// as its field holds it), Q (L/s), the head loss h (m).
enum class Formula {
  kKorvale,                // h = 10.67 n^2 (Q^2 / 1e6) L / D^5.333, the calculator's
  kHazenWilliams,          // outdoor mains: i = 10.67 q^1.852 / (C^1.852 d^4.87), m/m
  kHazenWilliamsBuilding,  // building supply: i = 105 C^-1.85 d^-4.87 q^1.85, kPa/m
  kManning,                // full pipe: h = (4^(10/3) / pi^2) n^2 (Q^2 / 1e6) L / D^(16/3)
  kDarcyWeisbach,          // h = f (L / d) v^2 / (2 g), f by Colebrook-White or 64/Re
};

inline constexpr std::array<Formula, 5> kFormulas = {Formula::kKorvale, Formula::kHazenWilliams,
                                                     Formula::kHazenWilliamsBuilding, Formula::kManning,
                                                     Formula::kDarcyWeisbach};

// What a formula's roughness coefficient is.
enum class CoefficientKind {
  kManningN,        // Manning's n (the calculator's n)
  kHazenWilliamsC,  // Hazen-Williams C
  kRoughnessMm,     // the absolute roughness e of the pipe wall, mm
};

struct FormulaInfo {
  Formula formula;
  std::string_view name;  // as korvale-batch --formula takes it
  CoefficientKind coefficient;
  std::string_view coefficientColumn;   // the table column that holds it: n, C or e
  std::string_view coefficientMeaning;  // one line of English
  std::string_view gradientUnit;        // the unit of FormulaGradient: "m/m" or "kPa/m"
};

const FormulaInfo& InfoOf(Formula formula);

// The formula of a name (korvale, hazen-williams, hazen-williams-building,
// manning, darcy-weisbach), exactly as written; none for any other text.
std::optional<Formula> FormulaNamed(std::string_view name);

// The water temperature (°C) Darcy-Weisbach takes its viscosity at, unless
// told otherwise; the other formulas do not read it.
inline constexpr double kDefaultWaterTemperature = 10.0;

// Head loss h (m) of a section by `formula` with its coefficient (C, n or e
// in mm). Korvale's is ComputePressureDrop(L, coefficient, D, Q) bit for bit,
// its NaNs and signs included. For the others a NaN or negative input, a
// temperature outside the viscosity table (Darcy-Weisbach), or an invalid
// operation gives the default NaN; zeros and infinities otherwise follow the
// formula's steps (Q = 0 gives 0).
double FormulaHeadLoss(Formula formula, double coefficient, double L, float D, double Q,
                       double temperature = kDefaultWaterTemperature);

// The formula's gradient in the unit its code prints (InfoOf(f).gradientUnit):
// the head loss of one metre for every form but the building-supply one,
// which gives kPa/m; h is this times L (divided by 9.80665 kPa/m for kPa).
double FormulaGradient(Formula formula, double coefficient, float D, double Q,
                       double temperature = kDefaultWaterTemperature);
