#include "calc/SolveManningN.h"

#include "calc/ComputePressureDrop.h"
#include "calc/LargestValueWithin.h"

Solved<double> SolveManningN(double L, float D, double Q, double h) {
  return SolveDoubleQuantity({L, static_cast<double>(D), Q}, h, HeadLossGrowth::kSquare,
                             [&](double n) { return ComputePressureDrop(L, n, D, Q); });
}
