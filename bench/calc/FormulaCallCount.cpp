// A fixed workload for callgrind: each formula's head loss over the formula
// benchmark's sections, and the same steps with the C library's pow and log10,
// each in a function of its own so that their instructions can be read apart.
// bench/calc/count-formula-instructions runs it and prints the ratios.
#include "calc/DiameterPower.h"
#include "calc/Formula.h"
#include "calc/FormulaPower.h"

#include "LibraryFormulaSteps.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

template <typename Loss>
double Every(Loss loss) {
  double sum = 0;
  for (const Section& s : Sections()) sum += loss(s);
  return sum;
}

// clang-format off
[[gnu::noinline]] double EveryPower() { return Every([](const Section& s) { return FormulaPower(s.Q / 1000.0, {1.852, 0}); }); }
[[gnu::noinline]] double EveryFlowPower() { return Every([](const Section& s) { return FlowPower1852(s.Q / 1000.0); }); }
[[gnu::noinline]] double EveryLibraryPow() { return Every([](const Section& s) { return std::pow(s.Q / 1000.0, 1.852); }); }
[[gnu::noinline]] double EveryHazenWilliams() {
  return Every([](const Section& s) { return FormulaHeadLoss(Formula::kHazenWilliams, s.C, s.L, s.D, s.Q); });
}
[[gnu::noinline]] double EveryLibraryHazenWilliams() {
  return Every([](const Section& s) { return LibraryHazenWilliams(s, 10.67, 1.852); });
}
[[gnu::noinline]] double EveryHazenWilliamsBuilding() {
  return Every([](const Section& s) { return FormulaHeadLoss(Formula::kHazenWilliamsBuilding, s.C, s.L, s.D, s.Q); });
}
[[gnu::noinline]] double EveryLibraryHazenWilliamsBuilding() {
  return Every([](const Section& s) { return LibraryHazenWilliams(s, 105, 1.85) / 9.80665; });
}
[[gnu::noinline]] double EveryManning() {
  return Every([](const Section& s) { return FormulaHeadLoss(Formula::kManning, s.n, s.L, s.D, s.Q); });
}
[[gnu::noinline]] double EveryLibraryManning() { return Every([](const Section& s) { return LibraryManning(s); }); }
[[gnu::noinline]] double EveryDarcyWeisbach() {
  return Every([](const Section& s) { return FormulaHeadLoss(Formula::kDarcyWeisbach, s.e, s.L, s.D, s.Q); });
}
[[gnu::noinline]] double EveryLibraryDarcyWeisbach() { return Every([](const Section& s) { return LibraryDarcyWeisbach(s); }); }
// clang-format on

}  // namespace

int main() {
  const std::size_t count = Sections().size();  // made here, outside the counted functions
  const double sums[] = {EveryPower(),
                         EveryFlowPower(),
                         EveryLibraryPow(),
                         EveryHazenWilliams(),
                         EveryLibraryHazenWilliams(),
                         EveryHazenWilliamsBuilding(),
                         EveryLibraryHazenWilliamsBuilding(),
                         EveryManning(),
                         EveryLibraryManning(),
                         EveryDarcyWeisbach(),
                         EveryLibraryDarcyWeisbach()};
  double total = 0;
  for (const double s : sums) total += s;
  std::printf("sections: %zu (checksum %g)\n", count, total);
  return 0;
}
