#include "calc/ComputePressureDrop.h"

#include <benchmark/benchmark.h>

#include "RatioReporter.h"

#include <cmath>
#include <random>
#include <vector>

namespace {

struct Section {
  double L, n;
  float D;
  double Q;
};

// Pipe sections of realistic size: lengths 1 m to 10 km, roughness 0.009 to
// 0.03, diameters 20 mm to 2 m, flows 0.01 to 5000 L/s.
const std::vector<Section>& Corpus() {
  static const std::vector<Section> corpus = [] {
    std::mt19937_64 engine(7);
    auto logUniform = [&](double lo, double hi) {
      std::uniform_real_distribution<double> e(std::log10(lo), std::log10(hi));
      return std::pow(10.0, e(engine));
    };
    std::vector<Section> sections(4096);
    for (Section& s : sections)
      s = {logUniform(1, 1e4), logUniform(0.009, 0.03), static_cast<float>(logUniform(0.02, 2)),
           logUniform(0.01, 5000)};
    return sections;
  }();
  return corpus;
}

double PlainPressureDrop(double L, double n, float D, double Q) {
  return 10.67 * n * n * (Q * Q / 1000000.0) * L / std::pow(static_cast<double>(D), 5.333);
}

template <double (*F)(double, double, float, double)>
void Run(benchmark::State& state) {
  const std::vector<Section>& corpus = Corpus();
  for (auto _ : state) {
    for (const Section& s : corpus) benchmark::DoNotOptimize(F(s.L, s.n, s.D, s.Q));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(corpus.size()));
}

// The same sections with n scaled by 2^-600 and Q by 2^600: the same results,
// but every call takes the wide-exponent path.
double WideRangeInputs(double L, double n, float D, double Q) {
  return ComputePressureDrop(L, std::ldexp(n, -600), D, std::ldexp(Q, 600));
}

BENCHMARK(Run<PlainPressureDrop>)->Name("PlainDoubleExpression");
BENCHMARK(Run<ComputePressureDrop>)->Name("ComputePressureDrop");
BENCHMARK(Run<WideRangeInputs>)->Name("ComputePressureDrop_WideRange");

}  // namespace

int main(int argc, char** argv) {
  return RunBenchmarksWithRatios(argc, argv, {{"ComputePressureDrop", "PlainDoubleExpression", 2.0},
                                           {"ComputePressureDrop_WideRange", "PlainDoubleExpression", 0}});
}
