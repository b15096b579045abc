#include "calc/SolveLength.h"

#include "calc/ComputePressureDrop.h"
#include "calc/LargestValueWithin.h"
#include "calc/RefusedSolveInputs.h"

Solved<double> SolveLength(double n, float D, double Q, double h) {
  if (const auto refused = RefusedSolveInputs({n, static_cast<double>(D), Q}, h)) return *refused;
  // The head loss grows in proportion to L, so the head loss at L = 1 gives a close estimate.
  const double unit = ComputePressureDrop(1.0, n, D, Q);
  return LargestValueWithin(h, h / unit, [&](double L) { return ComputePressureDrop(L, n, D, Q); });
}
