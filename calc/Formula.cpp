#include "calc/Formula.h"

#include "calc/ComputePressureDrop.h"
#include "calc/DarcyWeisbach.h"
#include "calc/HazenWilliams.h"
#include "calc/ManningFullPipe.h"

#include <cstddef>

namespace {

constexpr std::array<FormulaInfo, 5> kInfo = {{
    {Formula::kKorvale, "korvale", CoefficientKind::kManningN, "n", "Manning roughness n", "m/m"},
    {Formula::kHazenWilliams, "hazen-williams", CoefficientKind::kHazenWilliamsC, "C", "Hazen-Williams coefficient C",
     "m/m"},
    {Formula::kHazenWilliamsBuilding, "hazen-williams-building", CoefficientKind::kHazenWilliamsC, "C",
     "Hazen-Williams coefficient C", "kPa/m"},
    {Formula::kManning, "manning", CoefficientKind::kManningN, "n", "Manning roughness n", "m/m"},
    {Formula::kDarcyWeisbach, "darcy-weisbach", CoefficientKind::kRoughnessMm, "e",
     "absolute roughness e of the pipe wall (mm)", "m/m"},
}};

}  // namespace

const FormulaInfo& InfoOf(Formula formula) { return kInfo[static_cast<std::size_t>(formula)]; }

std::optional<Formula> FormulaNamed(std::string_view name) {
  for (const FormulaInfo& info : kInfo)
    if (info.name == name) return info.formula;
  return std::nullopt;
}

double FormulaHeadLoss(Formula formula, double coefficient, double L, float D, double Q, double temperature) {
  switch (formula) {
    case Formula::kKorvale: return ComputePressureDrop(L, coefficient, D, Q);
    case Formula::kHazenWilliams: return HazenWilliamsMainsHeadLoss(coefficient, L, D, Q);
    case Formula::kHazenWilliamsBuilding: return HazenWilliamsBuildingHeadLoss(coefficient, L, D, Q);
    case Formula::kManning: return ManningFullPipeHeadLoss(coefficient, L, D, Q);
    case Formula::kDarcyWeisbach: return DarcyWeisbachHeadLoss(coefficient, L, D, Q, temperature);
  }
  return ComputePressureDrop(L, coefficient, D, Q);
}

double FormulaGradient(Formula formula, double coefficient, float D, double Q, double temperature) {
  switch (formula) {
    case Formula::kHazenWilliams: return HazenWilliamsMainsGradient(coefficient, D, Q);
    case Formula::kHazenWilliamsBuilding: return HazenWilliamsBuildingGradient(coefficient, D, Q);
    default: return FormulaHeadLoss(formula, coefficient, 1.0, D, Q, temperature);
  }
}
