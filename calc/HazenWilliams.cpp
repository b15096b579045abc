#include "calc/HazenWilliams.h"

#include "calc/FormulaPower.h"
#include "numeric/IeeeDouble.h"

namespace {

using namespace hazen_williams;

// i = (k q^x) / (C^x d^y), step by step.
double Gradient(double k, double x, double C, float D, double Q) {
  if (C != C || Q != Q || D != D || C < 0 || Q < 0 || D < 0) return DefaultNaN();
  const double q = Q / 1000.0;
  const double numerator = k * FormulaPower(q, {x, 0});
  const double denominator = FormulaPower(C, {x, 0}) * FormulaPower(static_cast<double>(D), {kDiameterExponent, 0});
  const double i = numerator / denominator;
  return i == i ? i : DefaultNaN();
}

double Times(double i, double L) {
  if (L != L || L < 0) return DefaultNaN();
  const double h = i * L;
  return h == h ? h : DefaultNaN();
}

}  // namespace

double HazenWilliamsMainsGradient(double C, float D, double Q) {
  return Gradient(kMainsCoefficient, kMainsFlowExponent, C, D, Q);
}

double HazenWilliamsBuildingGradient(double C, float D, double Q) {
  return Gradient(kBuildingCoefficient, kBuildingFlowExponent, C, D, Q);
}

double HazenWilliamsMainsHeadLoss(double C, double L, float D, double Q) {
  return Times(HazenWilliamsMainsGradient(C, D, Q), L);
}

double HazenWilliamsBuildingHeadLoss(double C, double L, float D, double Q) {
  const double kilopascals = Times(HazenWilliamsBuildingGradient(C, D, Q), L);
  return kilopascals / kKilopascalsPerMetreOfWater;
}
