#include "calc/DarcyWeisbach.h"

#include "calc/ColebrookWhite.h"
#include "calc/FlowVelocityAndGradient.h"
#include "calc/WaterViscosity.h"
#include "numeric/IeeeDouble.h"

namespace {

using namespace darcy_weisbach;

bool Refused(double e, float D, double Q, double celsius) {
  return e != e || D != D || Q != Q || e < 0 || D < 0 || Q < 0 ||
         WaterKinematicViscosity(celsius) != WaterKinematicViscosity(celsius);
}

// f at the velocity v, Re = v d / nu.
double FrictionFactorAt(double e, double d, double v, double nu) {
  double re = v * d;
  re = re / nu;
  if (re <= kLaminarLimit) return kLaminarNumerator / re;
  const double metres = e / 1000.0;
  const double a = metres / (colebrook_white::kRoughnessDivisor * d);
  const double b = colebrook_white::kReynoldsNumerator / re;
  return ColebrookWhiteFrictionFactor(a, b);
}

}  // namespace

double DarcyFrictionFactor(double roughnessMm, float D, double Q, double celsius) {
  if (Refused(roughnessMm, D, Q, celsius)) return DefaultNaN();
  const double f =
      FrictionFactorAt(roughnessMm, static_cast<double>(D), FlowVelocity(D, Q), WaterKinematicViscosity(celsius));
  return f == f ? f : DefaultNaN();
}

double DarcyWeisbachHeadLoss(double roughnessMm, double L, float D, double Q, double celsius) {
  if (Refused(roughnessMm, D, Q, celsius) || L != L || L < 0) return DefaultNaN();
  if (Q == 0) return 0;
  const auto d = static_cast<double>(D);
  const double v = FlowVelocity(D, Q);
  const double f = FrictionFactorAt(roughnessMm, d, v, WaterKinematicViscosity(celsius));
  double t = f * L;
  t = t / d;
  t = t * (v * v);
  const double h = t / (2 * kStandardGravity);
  return h == h ? h : DefaultNaN();
}
