#include "calc/SolveManningN.h"

#include "calc/ComputePressureDrop.h"
#include "calc/LargestValueWithin.h"
#include "calc/RefusedSolveInputs.h"

#include <cmath>

Solved<double> SolveManningN(double L, float D, double Q, double h) {
  if (const auto refused = RefusedSolveInputs({L, static_cast<double>(D), Q}, h)) return *refused;
  // The head loss grows as n^2, so the head loss at n = 1 gives a close estimate.
  const double unit = ComputePressureDrop(L, 1.0, D, Q);
  return LargestValueWithin(h, std::sqrt(h / unit), [&](double n) { return ComputePressureDrop(L, n, D, Q); });
}
