// Each formula's head loss against the same steps with the C library's pow and
// log10 (Colebrook-White by Newton's method in doubles), on the same realistic
// sections in the same run; and the batch tool's formula, korvale, for scale.
#include "calc/ComputePressureDrop.h"
#include "calc/DiameterPower.h"
#include "calc/Formula.h"
#include "calc/FormulaPower.h"
#include "calc/FormulaPowerTables.h"

#include <benchmark/benchmark.h>

#include "RatioReporter.h"
#include "SectionCorpus.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace {

struct Section {
  double L, C, n, e;
  float D;
  double Q;
};

const std::vector<Section>& Sections() {
  static const std::vector<Section> sections = [] {
    std::vector<Section> s;
    std::uint64_t k = 0;
    for (const BenchSection& b : MakeSectionCorpus()) {
      ++k;
      s.push_back({b.L, 80.0 + static_cast<double>(k % 70), b.n, 0.0015 * static_cast<double>(1 + k % 1000), b.D, b.Q});
    }
    return s;
  }();
  return sections;
}

double LibraryHazenWilliams(const Section& s, double k, double x) {
  const double q = s.Q / 1000.0;
  const double i = (k * std::pow(q / s.C, x)) / std::pow(static_cast<double>(s.D), 4.87);
  return i * s.L;
}

double LibraryManning(const Section& s) {
  double a = formula_power::kManningFullPipeConstant * s.n;
  a = a * s.n;
  double b = s.Q * s.Q;
  b = b / 1000000.0;
  return (a * b * s.L) / std::pow(static_cast<double>(s.D), 16.0 / 3);
}

// Darcy-Weisbach with Colebrook-White's root by Newton's method in doubles, from x = 1.
double LibraryDarcyWeisbach(const Section& s) {
  const auto d = static_cast<double>(s.D);
  const double v = (s.Q / 1000.0) / (std::numbers::pi / 4.0 * d * d);
  const double re = v * d / (1.3101 / 1000000.0);
  double f = 64 / re;
  if (re > 2000) {
    const double a = (s.e / 1000.0) / (3.7 * d), b = 2.51 / re;
    double x = 1;
    for (int i = 0; i < 64; ++i) {
      const double sum = a + b * x;
      const double F = x + 2 * std::log10(sum);
      const double step = F / (1 + 2 * b / (sum * std::numbers::ln10));
      x -= step;
      if (std::fabs(step) <= 0x1p-52 * x) break;
    }
    f = 1 / (x * x);
  }
  return f * s.L / d * (v * v) / (2 * 9.80665);
}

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
void LibraryManning(benchmark::State& state) { Run(state, [](const Section& s) { return LibraryManning(s); }); }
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
