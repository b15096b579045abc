#include "calc/FormulaSolvers.h"

#include "calc/ColebrookWhite.h"
#include "calc/DiameterEstimate.h"
#include "calc/FirstHoldingIndex.h"
#include "calc/FormulaPower.h"
#include "calc/HazenWilliams.h"
#include "calc/LargestDoubleWithin.h"
#include "calc/RefusedSolveInputs.h"
#include "calc/SmallestStandardSize.h"
#include "calc/SolveDiameter.h"
#include "calc/WaterViscosity.h"
#include "form/FieldDecimalGrid.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace {

// How the head loss grows with the diameter, the flow and the coefficient, near
// enough for the place a search starts: h ~ D^-diameter Q^flow c^coefficient.
struct Growth {
  double diameter, flow, coefficient;
};

Growth GrowthOf(Formula formula) {
  switch (formula) {
    case Formula::kKorvale: return {5.333, 2, 2};
    case Formula::kHazenWilliams: return {hazen_williams::kDiameterExponent, 1.852, -1.852};
    case Formula::kHazenWilliamsBuilding: return {hazen_williams::kDiameterExponent, 1.85, -1.85};
    case Formula::kManning: return {16.0 / 3, 2, 2};
    case Formula::kDarcyWeisbach: return {5, 1.9, 0.3};
  }
  return {5, 2, 2};
}

// ratio^(1/exponent), for an estimate only.
double Root(double ratio, double exponent) { return FormulaPower(ratio, {1 / exponent, 0}); }

bool TemperatureOutsideTable(const FormulaChoice& choice) {
  const double nu = WaterKinematicViscosity(choice.temperature);
  return choice.formula == Formula::kDarcyWeisbach && nu != nu;
}

// A temperature the formula cannot take is not a value any field holds.
std::optional<SolveFailure> RefusedTemperature(const FormulaChoice& choice) {
  if (TemperatureOutsideTable(choice)) return SolveFailure::kNotAFieldValue;
  return std::nullopt;
}

// The first index of `kind`'s grid from which on headLoss(value) <= limit holds,
// for a head loss that does not rise with the index.
template <typename HeadLoss>
FieldDecimalGrid::Index FirstWithin(FieldKind kind, double limit, double estimate, HeadLoss headLoss) {
  const FieldDecimalGrid& grid = FieldGridOf(kind);
  auto meets = [&](FieldDecimalGrid::Index i) { return headLoss(grid.ValueAt(i)) <= limit; };
  return FirstHoldingIndex(grid.first(), grid.last(), grid.IndexNear(estimate), meets);
}

// The smallest value of the grid within the limit, for a falling head loss.
template <typename HeadLoss>
Solved<double> SmallestWithin(FieldKind kind, double limit, double estimate, HeadLoss headLoss) {
  const FieldDecimalGrid& grid = FieldGridOf(kind);
  const FieldDecimalGrid::Index first = FirstWithin(kind, limit, estimate, headLoss);
  if (first == grid.first()) return SolveFailure::kEveryValueMeets;
  if (first > grid.last()) return SolveFailure::kNoValueMeets;
  return grid.ValueAt(first);
}

Solved<double> HeadLossWith(const FormulaChoice& choice, double c, double L, float D, double Q) {
  if (const auto refused = RefusedComputedInputs({c, L, static_cast<double>(D), Q}, 0)) return *refused;
  if (const auto refused = RefusedTemperature(choice)) return *refused;
  return FormulaHeadLoss(choice.formula, c, L, D, Q, choice.temperature);
}

}  // namespace

std::optional<std::string_view> FormulaRefusal(const FormulaChoice& choice, double coefficient, double D) {
  if (choice.formula != Formula::kDarcyWeisbach) return std::nullopt;
  if (TemperatureOutsideTable(choice))
    return "the water temperature is outside the viscosity table (0 to 39 degrees Celsius)";
  // a = (e / 1000) / (3.7 d) as Darcy-Weisbach computes it: no root from 1 on.
  const double a =
      (coefficient / 1000.0) / (colebrook_white::kRoughnessDivisor * static_cast<double>(static_cast<float>(D)));
  if (a >= 1) return "the roughness is 3.7 diameters or more: Colebrook-White has no friction factor";
  return std::nullopt;
}

std::optional<SolveFailure> RefusedFormulaChoice(const FormulaChoice& choice) { return RefusedTemperature(choice); }

double DiameterEstimateWith(const FormulaChoice& choice, double coefficient, double L, double Q, double h) {
  if (choice.formula == Formula::kKorvale) return DiameterEstimate(L, coefficient, Q, h);
  const double loss = FormulaHeadLoss(choice.formula, coefficient, L, 1.0f, Q, choice.temperature);
  return Root(loss / h, GrowthOf(choice.formula).diameter);
}

Solved<float> SolveDiameterWith(const FormulaChoice& choice, double coefficient, double L, double Q, double h) {
  if (choice.formula == Formula::kKorvale) return SolveDiameter(L, coefficient, Q, h);
  if (const auto refused = RefusedSolveInputs({L, coefficient, Q}, h)) return *refused;
  if (const auto refused = RefusedTemperature(choice)) return *refused;
  auto headLoss = [&](double D) {
    return FormulaHeadLoss(choice.formula, coefficient, L, static_cast<float>(D), Q, choice.temperature);
  };
  const double estimate = Root(headLoss(1.0) / h, GrowthOf(choice.formula).diameter);
  const Solved<double> d = SmallestWithin(FieldKind::kSingle, h, estimate, headLoss);
  if (!d) return *d.failure;
  return static_cast<float>(d.value);
}

Solved<int> SmallestStandardSizeWith(const FormulaChoice& choice, std::span<const int> series, double coefficient,
                                     double L, double Q, double h) {
  if (choice.formula == Formula::kKorvale) return SmallestStandardSize(series, L, coefficient, Q, h);
  if (const auto refused = RefusedComputedInputs({L, coefficient, Q}, h)) return *refused;
  if (const auto refused = RefusedTemperature(choice)) return *refused;
  if (series.empty()) return SolveFailure::kNoStandardSizeMeets;
  auto meets = [&](std::int64_t i) {
    const float D = StandardSizeDiameter(series[static_cast<std::size_t>(i)]);
    return FormulaHeadLoss(choice.formula, coefficient, L, D, Q, choice.temperature) <= h;
  };
  const double loss = FormulaHeadLoss(choice.formula, coefficient, L, 1.0f, Q, choice.temperature);
  const double estimateDN = Root(loss / h, GrowthOf(choice.formula).diameter) * 1000.0;
  const auto last = static_cast<std::int64_t>(series.size()) - 1;
  const auto start = std::lower_bound(series.begin(), series.end(), estimateDN) - series.begin();
  const std::int64_t first = FirstHoldingIndex(0, last, start, meets);
  if (first > last) return SolveFailure::kNoStandardSizeMeets;
  return series[static_cast<std::size_t>(first)];
}

Solved<double> SolveMissingQuantityWith(const FormulaChoice& choice, Quantity unknown, const QuantityValues& known) {
  if (choice.formula == Formula::kKorvale) return SolveMissingQuantity(unknown, known);
  auto at = [&](Quantity q) { return known[static_cast<std::size_t>(q)]; };
  const double L = at(Quantity::kLength), c = at(Quantity::kManningN), Q = at(Quantity::kFlow);
  const double h = at(Quantity::kHeadLoss);
  const auto D = static_cast<float>(at(Quantity::kDiameter));
  const auto d = static_cast<double>(D);
  const Formula f = choice.formula;
  const double T = choice.temperature;
  const Growth growth = GrowthOf(f);

  switch (unknown) {
    case Quantity::kHeadLoss: return HeadLossWith(choice, c, L, D, Q);
    case Quantity::kDiameter: {
      const Solved<float> solved = SolveDiameterWith(choice, c, L, Q, h);
      if (!solved) return *solved.failure;
      return static_cast<double>(solved.value);
    }
    default: break;
  }
  // The known ones, refused as the calculator's solvers refuse them.
  const std::optional<SolveFailure> refused = unknown == Quantity::kLength     ? RefusedSolveInputs({c, d, Q}, h)
                                              : unknown == Quantity::kManningN ? RefusedSolveInputs({L, d, Q}, h)
                                                                               : RefusedSolveInputs({L, c, d}, h);
  if (refused) return *refused;
  if (const auto refused = RefusedTemperature(choice)) return *refused;

  switch (unknown) {
    case Quantity::kLength: {
      auto loss = [&](double x) { return FormulaHeadLoss(f, c, x, D, Q, T); };
      return LargestDoubleWithin(h, h / loss(1.0), loss);
    }
    case Quantity::kFlow: {
      auto loss = [&](double x) { return FormulaHeadLoss(f, c, L, D, x, T); };
      return LargestDoubleWithin(h, Root(h / loss(1.0), growth.flow), loss);
    }
    case Quantity::kManningN: {
      auto loss = [&](double x) { return FormulaHeadLoss(f, x, L, D, Q, T); };
      const double estimate = Root(h / loss(1.0), growth.coefficient);
      if (InfoOf(f).coefficient == CoefficientKind::kHazenWilliamsC)
        return SmallestWithin(FieldKind::kDouble, h, estimate, loss);
      return LargestDoubleWithin(h, estimate, loss);
    }
    default: break;
  }
  return SolveFailure::kNotAFieldValue;
}
