#include "calc/SolveDoubleQuantity.h"

#include "calc/ComputePressureDrop.h"
#include "calc/LargestDoubleWithin.h"
#include "calc/RefusedSolveInputs.h"
#include "form/FieldDecimalGrid.h"
#include "numeric/DefinedArithmetic.h"

#include <initializer_list>

namespace {

// How the head loss grows with an unknown held in a double field.
enum class HeadLossGrowth {
  kProportional,  // as L
  kSquare,        // as n and Q
};

// The solver of a double quantity from the section's known ones: refused as
// RefusedSolveInputs refuses them, otherwise the largest value within `limit`.
// The head loss at 1, scaled back along its growth, gives a close estimate.
template <typename HeadLoss>
Solved<double> SolveDoubleQuantity(std::initializer_list<double> known, double limit, HeadLossGrowth growth,
                                   HeadLoss headLoss) {
  if (const auto refused = RefusedSolveInputs(known, limit)) return *refused;
  const double ratio = DefinedQuotient(limit, headLoss(1.0));
  return LargestDoubleWithin(limit, growth == HeadLossGrowth::kSquare ? DefinedSquareRoot(ratio) : ratio, headLoss);
}

}  // namespace

Solved<double> SolveLength(double n, float D, double Q, double h) {
  return SolveDoubleQuantity({n, static_cast<double>(D), Q}, h, HeadLossGrowth::kProportional,
                             [&](double L) { return ComputePressureDrop(L, n, D, Q); });
}

Solved<double> SolveManningN(double L, float D, double Q, double h) {
  return SolveDoubleQuantity({L, static_cast<double>(D), Q}, h, HeadLossGrowth::kSquare,
                             [&](double n) { return ComputePressureDrop(L, n, D, Q); });
}

Solved<double> SolveFlow(double L, double n, float D, double h) {
  return SolveDoubleQuantity({L, n, static_cast<double>(D)}, h, HeadLossGrowth::kSquare,
                             [&](double Q) { return ComputePressureDrop(L, n, D, Q); });
}
