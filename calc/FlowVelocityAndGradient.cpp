#include "calc/FlowVelocityAndGradient.h"

#include <numbers>

double FlowVelocity(float D, double Q) {
  const auto d = static_cast<double>(D);
  const double cubicMetresPerSecond = Q / 1000.0;
  double area = std::numbers::pi / 4.0;
  area = area * d;
  area = area * d;
  return cubicMetresPerSecond / area;
}

double HydraulicGradient(double L, double h) {
  const double perMetre = h / L;
  return perMetre * 1000.0;
}
