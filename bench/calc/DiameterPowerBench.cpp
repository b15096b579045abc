// Our correctly rounded d^5.333 against the C library's pow, on the same
// single-precision diameters in the same run: realistic ones (20 mm to 2 m,
// as the section corpus has them) and any positive single (every binade
// alike). Also the accurate path alone, and DiameterPower on the hard cases,
// where the fast path leaves the answer to the accurate one.
#include "calc/DiameterPower.h"

#include <benchmark/benchmark.h>

#include "RatioReporter.h"
#include "SectionCorpus.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace {

constexpr std::uint32_t kHardCases[] = {
#include "DiameterPowerHardCases.inc"
};

const std::vector<float>& RealisticDiameters() {
  static const std::vector<float> diameters = [] {
    std::vector<float> d;
    for (const BenchSection& s : MakeSectionCorpus()) d.push_back(s.D);
    return d;
  }();
  return diameters;
}

const std::vector<float>& AnySingles() {
  static const std::vector<float> singles = [] {
    std::mt19937 engine(5333);
    std::uniform_int_distribution<std::uint32_t> pick(0x00000001, 0x7F7FFFFF);
    std::vector<float> d(4096);
    for (float& x : d) x = std::bit_cast<float>(pick(engine));
    return d;
  }();
  return singles;
}

const std::vector<float>& HardCases() {
  static const std::vector<float> singles = [] {
    std::vector<float> d;
    for (const std::uint32_t bits : kHardCases) d.push_back(std::bit_cast<float>(bits));
    return d;
  }();
  return singles;
}

double LibraryPow(float D) { return std::pow(static_cast<double>(D), 5.333); }
double Accurate(float D) {
  const diameter_power::Approximation a = diameter_power::AccurateApproximation(D);
  return a.hi + a.lo;
}

template <double (*Power)(float), const std::vector<float>& (*Diameters)()>
void Run(benchmark::State& state) {
  const std::vector<float>& diameters = Diameters();
  for (auto _ : state) {
    for (const float D : diameters) benchmark::DoNotOptimize(Power(D));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(diameters.size()));
}

BENCHMARK(Run<LibraryPow, RealisticDiameters>)->Name("LibraryPow_Realistic");
BENCHMARK(Run<DiameterPower, RealisticDiameters>)->Name("DiameterPower_Realistic");
BENCHMARK(Run<LibraryPow, AnySingles>)->Name("LibraryPow_AnySingle");
BENCHMARK(Run<DiameterPower, AnySingles>)->Name("DiameterPower_AnySingle");
BENCHMARK(Run<Accurate, RealisticDiameters>)->Name("AccuratePath_Realistic");
BENCHMARK(Run<LibraryPow, HardCases>)->Name("LibraryPow_HardCases");
BENCHMARK(Run<DiameterPower, HardCases>)->Name("DiameterPower_HardCases");

}  // namespace

int main(int argc, char** argv) {
  return RunBenchmarksWithRatios(argc, argv,
                                 {{"DiameterPower_Realistic", "LibraryPow_Realistic", 1.5},
                                  {"DiameterPower_AnySingle", "LibraryPow_AnySingle", 1.5},
                                  {"AccuratePath_Realistic", "LibraryPow_Realistic", 0},
                                  {"DiameterPower_HardCases", "LibraryPow_HardCases", 0}});
}
