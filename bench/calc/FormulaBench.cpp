// Each formula's head loss against the same steps with the C library's pow and
// log10 (Colebrook-White by Newton's method in doubles), on the same realistic
// sections in the same run; and the batch tool's formula, korvale, for scale.
#include "calc/ComputePressureDrop.h"
#include "calc/DiameterPower.h"
#include "calc/Formula.h"
#include "calc/FormulaPower.h"
#include "calc/FormulaPowerTables.h"

#include <benchmark/benchmark.h>

#include "LibraryFormulaSteps.h"
#include "RatioReporter.h"
#include "SectionCorpus.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace {

template <typename Loss>
void Run(benchmark::State& state, Loss loss) {
  const std::vector<Section>& sections = Sections();
  for (auto _ : state)
    for (const Section& s : sections) benchmark::DoNotOptimize(loss(s));
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(sections.size()));
}

void Korvale(benchmark::State& state) {
  Run(state, [](const Section& s) { return ComputePressureDrop(s.L, s.n, s.D, s.Q); });
}
void HazenWilliams(benchmark::State& state) {
  Run(state, [](const Section& s) { return FormulaHeadLoss(Formula::kHazenWilliams, s.C, s.L, s.D, s.Q); });
}
void LibraryHazenWilliams(benchmark::State& state) {
  Run(state, [](const Section& s) { return LibraryHazenWilliams(s, 10.67, 1.852); });
}
void HazenWilliamsBuilding(benchmark::State& state) {
  Run(state, [](const Section& s) { return FormulaHeadLoss(Formula::kHazenWilliamsBuilding, s.C, s.L, s.D, s.Q); });
}
void LibraryHazenWilliamsBuilding(benchmark::State& state) {
  Run(state, [](const Section& s) { return LibraryHazenWilliams(s, 105, 1.85) / 9.80665; });
}
void Manning(benchmark::State& state) {
  Run(state, [](const Section& s) { return FormulaHeadLoss(Formula::kManning, s.n, s.L, s.D, s.Q); });
}
void LibraryManning(benchmark::State& state) {
  Run(state, [](const Section& s) { return LibraryManning(s); });
}
void DarcyWeisbach(benchmark::State& state) {
  Run(state, [](const Section& s) { return FormulaHeadLoss(Formula::kDarcyWeisbach, s.e, s.L, s.D, s.Q); });
}
void LibraryDarcyWeisbach(benchmark::State& state) {
  Run(state, [](const Section& s) { return LibraryDarcyWeisbach(s); });
}

// The power alone, q^1.852 over the sections' flows in m^3/s.
void Power(benchmark::State& state) {
  Run(state, [](const Section& s) { return FormulaPower(s.Q / 1000.0, {1.852, 0}); });
}
// The same by the tables made for 1.852, as Hazen-Williams takes it.
void FlowPower(benchmark::State& state) {
  Run(state, [](const Section& s) { return FlowPower1852(s.Q / 1000.0); });
}
void LibraryPow(benchmark::State& state) {
  Run(state, [](const Section& s) { return std::pow(s.Q / 1000.0, 1.852); });
}

BENCHMARK(Power);
BENCHMARK(FlowPower);
BENCHMARK(LibraryPow);
BENCHMARK(Korvale);
BENCHMARK(HazenWilliams);
BENCHMARK(LibraryHazenWilliams);
BENCHMARK(HazenWilliamsBuilding);
BENCHMARK(LibraryHazenWilliamsBuilding);
BENCHMARK(Manning);
BENCHMARK(LibraryManning);
BENCHMARK(DarcyWeisbach);
BENCHMARK(LibraryDarcyWeisbach);

}  // namespace

int main(int argc, char** argv) {
  return RunBenchmarksWithRatios(argc, argv,
                                 {{"Power", "LibraryPow", 2},
                                  {"FlowPower", "LibraryPow", 2},
                                  {"HazenWilliams", "LibraryHazenWilliams", 2},
                                  {"HazenWilliamsBuilding", "LibraryHazenWilliamsBuilding", 2},
                                  {"Manning", "LibraryManning", 2},
                                  {"DarcyWeisbach", "LibraryDarcyWeisbach", 2},
                                  {"HazenWilliams", "Korvale", 0}});
}
