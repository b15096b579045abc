// The solvers against the head loss itself on the same sections: solving D for
// one row should cost at most 40 ComputePressureDrop calls. The row benchmarks
// add the field texts a table row is read from and written to, so their ratio
// bounds what a sizing table can reach against a plain head-loss table.
#include "calc/ComputePressureDrop.h"
#include "calc/SmallestStandardSize.h"
#include "calc/SolveDiameter.h"
#include "calc/SolveDoubleQuantity.h"
#include "form/FormatFieldNumber.h"
#include "form/ParseFieldNumber.h"
#include "res/StandardSizes.h"

#include <benchmark/benchmark.h>

#include "RatioReporter.h"
#include "SectionCorpus.h"

#include <array>
#include <string>
#include <vector>

namespace {

const std::vector<BenchSection>& Corpus() {
  static const std::vector<BenchSection> corpus = MakeSectionCorpus();
  return corpus;
}

template <typename Solve>
void RunOverCorpus(benchmark::State& state, Solve solve) {
  const std::vector<BenchSection>& corpus = Corpus();
  for (auto _ : state) {
    for (const BenchSection& s : corpus) benchmark::DoNotOptimize(solve(s));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(corpus.size()));
}

void BM_ComputePressureDrop(benchmark::State& state) {
  RunOverCorpus(state, [](const BenchSection& s) { return ComputePressureDrop(s.L, s.n, s.D, s.Q); });
}
void BM_SolveDiameter(benchmark::State& state) {
  RunOverCorpus(state, [](const BenchSection& s) { return SolveDiameter(s.L, s.n, s.Q, s.h).value; });
}
void BM_SolveFlow(benchmark::State& state) {
  RunOverCorpus(state, [](const BenchSection& s) { return SolveFlow(s.L, s.n, s.D, s.h).value; });
}
void BM_SolveLength(benchmark::State& state) {
  RunOverCorpus(state, [](const BenchSection& s) { return SolveLength(s.n, s.D, s.Q, s.h).value; });
}
void BM_SolveManningN(benchmark::State& state) {
  RunOverCorpus(state, [](const BenchSection& s) { return SolveManningN(s.L, s.D, s.Q, s.h).value; });
}
void BM_SmallestStandardSize(benchmark::State& state) {
  RunOverCorpus(state,
                [](const BenchSection& s) { return SmallestStandardSize(kStandardSizes, s.L, s.n, s.Q, s.h).value; });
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
    for (const BenchSection& s : Corpus())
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
