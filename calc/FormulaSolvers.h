#pragma once

#include "calc/Formula.h"
#include "calc/SolveMissingQuantity.h"
#include "calc/Solved.h"

#include <optional>
#include <span>
#include <string_view>

// A section's formula and the water temperature Darcy-Weisbach reads.
struct FormulaChoice {
  Formula formula = Formula::kKorvale;
  double temperature = kDefaultWaterTemperature;
};

// As SolveMissingQuantity, by `choice.formula`, with the formula's coefficient
// (C, n or e in mm) in the slot of Quantity::kManningN. With korvale every
// answer is SolveMissingQuantity's. With the others:
//   h: FormulaHeadLoss, after refusing NaN and negative inputs and, for
//      Darcy-Weisbach, a temperature outside the table (as kNotAFieldValue;
//      FormulaRefusal says why in words); a roughness with no friction factor
//      gives the default NaN;
//   D: the smallest value the D field can show whose head loss is at most h;
//   Q, L: the largest value a double field can show within h;
//   the coefficient: the largest n or e, or the smallest C (the head loss
//      falls as C grows), within h.
// Every answer, written with the precision of its field, reads back to itself.
Solved<double> SolveMissingQuantityWith(const FormulaChoice& choice, Quantity unknown, const QuantityValues& known);

// Why `choice` cannot compute a section at all, in one line of English:
// Darcy-Weisbach's temperature outside the viscosity table, or a roughness
// e (mm) of 3.7 diameters D (m) or more, for which Colebrook-White has no
// friction factor (D may be NaN when it is the unknown). Nothing otherwise.
std::optional<std::string_view> FormulaRefusal(const FormulaChoice& choice, double coefficient, double D);

// The diameter alone, as SolveDiameter gives it for korvale.
Solved<float> SolveDiameterWith(const FormulaChoice& choice, double coefficient, double L, double Q, double h);

// Why a search by `choice` cannot start, whatever the section: a water
// temperature outside the viscosity table for Darcy-Weisbach (kNotAFieldValue).
std::optional<SolveFailure> RefusedFormulaChoice(const FormulaChoice& choice);

// A rough diameter (m) whose head loss by `choice` is near h: where a search
// over diameters may start. Only a starting point, never an answer.
double DiameterEstimateWith(const FormulaChoice& choice, double coefficient, double L, double Q, double h);

// The smallest nominal size of `series` whose diameter (StandardSizeDiameter)
// keeps the head loss by `choice` within h, as SmallestStandardSize does for
// korvale (a computed, subnormal h is taken).
Solved<int> SmallestStandardSizeWith(const FormulaChoice& choice, std::span<const int> series, double coefficient,
                                     double L, double Q, double h);
