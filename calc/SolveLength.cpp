#include "calc/SolveLength.h"

#include "calc/ComputePressureDrop.h"
#include "calc/LargestValueWithin.h"

Solved<double> SolveLength(double n, float D, double Q, double h) {
  return SolveDoubleQuantity({n, static_cast<double>(D), Q}, h, HeadLossGrowth::kProportional,
                             [&](double L) { return ComputePressureDrop(L, n, D, Q); });
}
