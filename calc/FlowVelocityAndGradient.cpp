#include "calc/FlowVelocityAndGradient.h"

#include "numeric/DefinedArithmetic.h"

#include <numbers>

double FlowVelocity(float D, double Q) {
  const auto d = static_cast<double>(D);
  const double cubicMetresPerSecond = DefinedQuotient(Q, 1000.0);
  double area = std::numbers::pi / 4.0;
  area = DefinedProduct(area, d);
  area = DefinedProduct(area, d);
  return DefinedQuotient(cubicMetresPerSecond, area);
}

double HydraulicGradient(double L, double h) {
  const double perMetre = DefinedQuotient(h, L);
  return DefinedProduct(perMetre, 1000.0);
}
