#include "calc/HydraulicGradient.h"

double HydraulicGradient(double L, double h) {
  const double perMetre = h / L;
  return perMetre * 1000.0;
}
