// A fixed workload for callgrind: the head loss of every corpus section, then
// the diameter solved for every section's limit, each in a function of its own
// so its instructions and its calls of ComputePressureDrop can be read apart.
// bench/calc/count-solver-calls runs it and prints the figures.
#include "calc/ComputePressureDrop.h"
#include "calc/SolveDiameter.h"

#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

namespace {

struct Section {
  double L, n;
  float D;
  double Q, h;
};

// The sections of the solver benchmark: realistic sizes, the limit at 0.5 to 2
// times the section's own head loss, or exactly it for a quarter of them.
std::vector<Section> Corpus() {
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
}

[[gnu::noinline]] double HeadLossOfEverySection(const std::vector<Section>& corpus) {
  double sum = 0;
  for (const Section& s : corpus) sum += ComputePressureDrop(s.L, s.n, s.D, s.Q);
  return sum;
}

[[gnu::noinline]] double DiameterOfEverySection(const std::vector<Section>& corpus) {
  double sum = 0;
  for (const Section& s : corpus) sum += static_cast<double>(SolveDiameter(s.L, s.n, s.Q, s.h).value);
  return sum;
}

}  // namespace

int main() {
  const std::vector<Section> corpus = Corpus();
  const double h = HeadLossOfEverySection(corpus);
  const double d = DiameterOfEverySection(corpus);
  std::printf("sections: %zu (checksums %g, %g)\n", corpus.size(), h, d);
  return 0;
}
