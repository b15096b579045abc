#include "calc/SolveMissingQuantity.h"

#include "calc/ComputePressureDrop.h"
#include "calc/SolveDiameter.h"
#include "calc/SolveDoubleQuantity.h"

Solved<double> SolveMissingQuantity(Quantity unknown, const QuantityValues& known) {
  auto at = [&](Quantity q) { return known[static_cast<std::size_t>(q)]; };
  const double L = at(Quantity::kLength), n = at(Quantity::kManningN), Q = at(Quantity::kFlow);
  const double h = at(Quantity::kHeadLoss);
  const auto D = static_cast<float>(at(Quantity::kDiameter));

  switch (unknown) {
    case Quantity::kLength: return SolveLength(n, D, Q, h);
    case Quantity::kManningN: return SolveManningN(L, D, Q, h);
    case Quantity::kFlow: return SolveFlow(L, n, D, h);
    case Quantity::kHeadLoss: return ComputePressureDrop(L, n, D, Q);
    case Quantity::kDiameter: {
      const Solved<float> d = SolveDiameter(L, n, Q, h);
      if (!d) return *d.failure;
      return static_cast<double>(d.value);
    }
  }
  return SolveFailure::kNotAFieldValue;
}
