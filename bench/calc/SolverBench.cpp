// The solvers against the head loss itself on the same sections: solving D for
// one row should cost at most 40 ComputePressureDrop calls. The row benchmarks
// add the field texts a table row is read from and written to, so their ratio
// bounds what a sizing table can reach against a plain head-loss table.
#include "calc/ComputePressureDrop.h"
#include "calc/SmallestStandardSize.h"
#include "calc/SolveDiameter.h"
#include "calc/SolveFlow.h"
#include "calc/SolveLength.h"
#include "calc/SolveManningN.h"
#include "form/FormatFieldNumber.h"
#include "form/ParseFieldNumber.h"
#include "res/StandardSizes.h"

#include <benchmark/benchmark.h>

#include "RatioReporter.h"

#include <array>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

struct Section {
  double L, n;
  float D;
  double Q, h;  // h: an allowed head loss near the section's own
};

// Lengths 1 m to 10 km, roughness 0.009 to 0.03, diameters 20 mm to 2 m, flows
// 0.01 to 5000 L/s; the limit is the section's head loss times 0.5 to 2, or
// exactly its head loss for a quarter of them.
const std::vector<Section>& Corpus() {
  static const std::vector<Section> corpus = [] {
    std::mt19937_64 engine(7);
    auto logUniform = [&](double lo, double hi) {
      std::uniform_real_distribution<double> e(std::log10(lo), std::log10(hi));
      return std::pow(10.0, e(engine));
    };
    std::vector<Section> sections(4096);
    for (std::size_t i = 0; i < sections.size(); ++i) {
      Section& s = sections[i];
      s = {logUniform(1, 1e4), logUniform(0.009, 0.03), static_cast<float>(logUniform(0.02, 2)),
           logUniform(0.01, 5000), 0};
      s.h = ComputePressureDrop(s.L, s.n, s.D, s.Q) * (i % 4 == 0 ? 1.0 : logUniform(0.5, 2));
    }
    return sections;
  }();
  return corpus;
}

template <typename Solve>
void RunOverCorpus(benchmark::State& state, Solve solve) {
  const std::vector<Section>& corpus = Corpus();
  for (auto _ : state) {
    for (const Section& s : corpus) benchmark::DoNotOptimize(solve(s));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(corpus.size()));
}

void BM_ComputePressureDrop(benchmark::State& state) {
  RunOverCorpus(state, [](const Section& s) { return ComputePressureDrop(s.L, s.n, s.D, s.Q); });
}
void BM_SolveDiameter(benchmark::State& state) {
  RunOverCorpus(state, [](const Section& s) { return SolveDiameter(s.L, s.n, s.Q, s.h).value; });
}
void BM_SolveFlow(benchmark::State& state) {
  RunOverCorpus(state, [](const Section& s) { return SolveFlow(s.L, s.n, s.D, s.h).value; });
}
void BM_SolveLength(benchmark::State& state) {
  RunOverCorpus(state, [](const Section& s) { return SolveLength(s.n, s.D, s.Q, s.h).value; });
}
void BM_SolveManningN(benchmark::State& state) {
  RunOverCorpus(state, [](const Section& s) { return SolveManningN(s.L, s.D, s.Q, s.h).value; });
}
void BM_SmallestStandardSize(benchmark::State& state) {
  RunOverCorpus(state, [](const Section& s) { return SmallestStandardSize(kStandardSizes, s.L, s.n, s.Q, s.h).value; });
}

BENCHMARK(BM_ComputePressureDrop);
BENCHMARK(BM_SolveDiameter);
BENCHMARK(BM_SolveFlow);
BENCHMARK(BM_SolveLength);
BENCHMARK(BM_SolveManningN);
BENCHMARK(BM_SmallestStandardSize);

// The corpus as a table's cells: L, n, D, Q, h in field form.
const std::vector<std::array<std::string, 5>>& Texts() {
  static const std::vector<std::array<std::string, 5>> texts = [] {
    std::vector<std::array<std::string, 5>> rows;
    for (const Section& s : Corpus())
      rows.push_back({FormatFieldNumber(s.L, 15).c_str(), FormatFieldNumber(s.n, 15).c_str(),
                      FormatFieldNumber(s.D, 6).c_str(), FormatFieldNumber(s.Q, 15).c_str(),
                      FormatFieldNumber(s.h, 15).c_str()});
    return rows;
  }();
  return texts;
}

double Read(const std::string& text) { return ParseFieldNumber(text).value_or(0.0); }

// A head-loss row: read L, n, D and Q, compute h, write all five.
void BM_HeadLossRow(benchmark::State& state) {
  const auto& rows = Texts();
  for (auto _ : state) {
    for (const auto& row : rows) {
      const double L = Read(row[0]), n = Read(row[1]), Q = Read(row[3]);
      const auto D = static_cast<float>(Read(row[2]));
      const double h = ComputePressureDrop(L, n, D, Q);
      benchmark::DoNotOptimize(FormatFieldNumber(L, 15));
      benchmark::DoNotOptimize(FormatFieldNumber(n, 15));
      benchmark::DoNotOptimize(FormatFieldNumber(D, 6));
      benchmark::DoNotOptimize(FormatFieldNumber(Q, 15));
      benchmark::DoNotOptimize(FormatFieldNumber(h, 15));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(rows.size()));
}

// A sizing row: read L, n, Q and h, solve D, write all five.
void BM_SizingRow(benchmark::State& state) {
  const auto& rows = Texts();
  for (auto _ : state) {
    for (const auto& row : rows) {
      const double L = Read(row[0]), n = Read(row[1]), Q = Read(row[3]), h = Read(row[4]);
      const float D = SolveDiameter(L, n, Q, h).value;
      benchmark::DoNotOptimize(FormatFieldNumber(L, 15));
      benchmark::DoNotOptimize(FormatFieldNumber(n, 15));
      benchmark::DoNotOptimize(FormatFieldNumber(Q, 15));
      benchmark::DoNotOptimize(FormatFieldNumber(h, 15));
      benchmark::DoNotOptimize(FormatFieldNumber(D, 6));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(rows.size()));
}

BENCHMARK(BM_HeadLossRow);
BENCHMARK(BM_SizingRow);

}  // namespace

int main(int argc, char** argv) {
  return RunBenchmarksWithRatios(argc, argv,
                                 {{"BM_SolveDiameter", "BM_ComputePressureDrop", 40},
                                  {"BM_SolveFlow", "BM_ComputePressureDrop", 0},
                                  {"BM_SolveLength", "BM_ComputePressureDrop", 0},
                                  {"BM_SolveManningN", "BM_ComputePressureDrop", 0},
                                  {"BM_SmallestStandardSize", "BM_ComputePressureDrop", 0},
                                  {"BM_SizingRow", "BM_HeadLossRow", 4}});
}
