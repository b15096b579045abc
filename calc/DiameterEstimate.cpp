#include "calc/DiameterEstimate.h"

#include "calc/ComputePressureDrop.h"

#include <cmath>

double DiameterEstimate(double L, double n, double Q, double h) {
  const double numerator = ComputePressureDrop(L, n, 1.0f, Q);
  return std::pow(numerator / h, 1 / 5.333);
}
