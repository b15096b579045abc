#include "calc/ManningFullPipe.h"

#include "calc/FormulaConstants.h"
#include "calc/FormulaPower.h"
#include "calc/FormulaPowerTables.h"
#include "numeric/IeeeDouble.h"

double ManningFullPipeHeadLoss(double n, double L, float D, double Q) {
  if (n != n || L != L || D != D || Q != Q || n < 0 || L < 0 || D < 0 || Q < 0) return DefaultNaN();
  double a = formula_power::kManningFullPipeConstant * n;
  a = a * n;
  double b = Q * Q;
  b = b / kLitresPerCubicMetreSquared;
  double c = a * b;
  c = c * L;
  const double h = c / FormulaPower(static_cast<double>(D), formula_power::kSixteenThirds);
  return h == h ? h : DefaultNaN();
}
