#include "calc/HazenWilliams.h"

#include "calc/DiameterPower.h"
#include "numeric/IeeeDouble.h"

namespace {

using namespace hazen_williams;

// i = (k (q / C)^x) / d^4.87, step by step; power(t) is t^x, as FormulaPower(t, x).
double Gradient(double k, double (*power)(double), double C, float D, double Q) {
  if (C != C || Q != Q || D != D || C < 0 || Q < 0 || D < 0) return DefaultNaN();
  if (Q == 0) return 0;  // no flow, no loss, whatever the pipe
  const double q = Q / 1000.0;
  const double ratio = q / C;
  const double numerator = k * power(ratio);
  const double i = numerator / DiameterPower487(D);  // FormulaPower(D, 4.87), by its own tables
  return i == i ? i : DefaultNaN();
}

double Times(double i, double L) {
  if (L != L || L < 0) return DefaultNaN();
  const double h = i * L;
  return h == h ? h : DefaultNaN();
}

}  // namespace

double HazenWilliamsMainsGradient(double C, float D, double Q) {
  return Gradient(kMainsCoefficient, FlowPower1852, C, D, Q);
}

double HazenWilliamsBuildingGradient(double C, float D, double Q) {
  return Gradient(kBuildingCoefficient, FlowPower185, C, D, Q);
}

double HazenWilliamsMainsHeadLoss(double C, double L, float D, double Q) {
  return Times(HazenWilliamsMainsGradient(C, D, Q), L);
}

double HazenWilliamsBuildingHeadLoss(double C, double L, float D, double Q) {
  const double kilopascals = Times(HazenWilliamsBuildingGradient(C, D, Q), L);
  return kilopascals / kKilopascalsPerMetreOfWater;
}
