#include "calc/ComputePressureDrop.h"
#include "calc/DiameterPower.h"
#include "calc/PressureDropSteps.h"

#include <benchmark/benchmark.h>

#include "RatioReporter.h"
#include "SectionCorpus.h"

#include <cfloat>
#include <cmath>
#include <vector>

namespace {

const std::vector<BenchSection>& Corpus() {
  static const std::vector<BenchSection> corpus = MakeSectionCorpus();
  return corpus;
}

double PlainPressureDrop(double L, double n, float D, double Q) {
  return 10.67 * n * n * (Q * Q / 1000000.0) * L / std::pow(static_cast<double>(D), 5.333);
}

template <double (*F)(double, double, float, double)>
void Run(benchmark::State& state) {
  const std::vector<BenchSection>& corpus = Corpus();
  for (auto _ : state) {
    for (const BenchSection& s : corpus) benchmark::DoNotOptimize(F(s.L, s.n, s.D, s.Q));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(corpus.size()));
}

// ComputePressureDrop's own steps with the C library's pow, as it was before
// it had a power of its own.
double WithLibraryPow(double L, double n, float D, double Q) {
  return pressure_drop_steps::PressureDropWith(L, n, D, Q, [](float x) {
    return x > 0 && x <= FLT_MAX ? std::pow(static_cast<double>(x), 5.333) : DiameterPower(x);
  });
}

// The same sections with n scaled by 2^-600 and Q by 2^600: the same results,
// but every call takes the wide-exponent path.
double WideRangeInputs(double L, double n, float D, double Q) {
  return ComputePressureDrop(L, std::ldexp(n, -600), D, std::ldexp(Q, 600));
}

BENCHMARK(Run<PlainPressureDrop>)->Name("PlainDoubleExpression");
BENCHMARK(Run<ComputePressureDrop>)->Name("ComputePressureDrop");
BENCHMARK(Run<WithLibraryPow>)->Name("ComputePressureDrop_LibraryPow");
BENCHMARK(Run<WideRangeInputs>)->Name("ComputePressureDrop_WideRange");

}  // namespace

int main(int argc, char** argv) {
  return RunBenchmarksWithRatios(argc, argv,
                                 {{"ComputePressureDrop", "PlainDoubleExpression", 2.0},
                                  {"ComputePressureDrop", "ComputePressureDrop_LibraryPow", 1.4},
                                  {"ComputePressureDrop_WideRange", "PlainDoubleExpression", 0}});
}
