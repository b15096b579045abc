#include "calc/SolveFlow.h"

#include "calc/ComputePressureDrop.h"
#include "calc/LargestValueWithin.h"

Solved<double> SolveFlow(double L, double n, float D, double h) {
  return SolveDoubleQuantity({L, n, static_cast<double>(D)}, h, HeadLossGrowth::kSquare,
                             [&](double Q) { return ComputePressureDrop(L, n, D, Q); });
}
