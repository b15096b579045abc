#include "calc/ComputePressureDrop.h"

#include "calc/DiameterPower.h"
#include "calc/PressureDropSteps.h"

double ComputePressureDrop(double L, double n, float D, double Q) {
  return pressure_drop_steps::PressureDropWith(L, n, D, Q, [](float x) { return DiameterPower(x); });
}
