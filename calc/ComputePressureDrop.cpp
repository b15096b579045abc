#include "calc/ComputePressureDrop.h"

#include <cmath>

double ComputePressureDrop(double L, double n, float D, double Q) {
  return 10.67 * n * n * (Q * Q / 1000000.0) * L / std::pow(static_cast<double>(D), 5.333);
}
