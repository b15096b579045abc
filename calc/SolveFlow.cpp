#include "calc/SolveFlow.h"

#include "calc/ComputePressureDrop.h"
#include "calc/LargestValueWithin.h"
#include "calc/RefusedSolveInputs.h"

#include <cmath>

Solved<double> SolveFlow(double L, double n, float D, double h) {
  if (const auto refused = RefusedSolveInputs({L, n, static_cast<double>(D)}, h)) return *refused;
  // The head loss grows as Q^2, so the head loss at Q = 1 gives a close estimate.
  const double unit = ComputePressureDrop(L, n, D, 1.0);
  return LargestValueWithin(h, std::sqrt(h / unit), [&](double Q) { return ComputePressureDrop(L, n, D, Q); });
}
