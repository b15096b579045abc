// A fixed workload for callgrind: the head loss of every corpus section, then
// the diameter solved for every section's limit, each in a function of its own
// so its instructions and its calls of ComputePressureDrop can be read apart.
// bench/calc/count-solver-calls runs it and prints the figures.
#include "calc/ComputePressureDrop.h"
#include "calc/SolveDiameter.h"

#include "SectionCorpus.h"

#include <cstdio>
#include <vector>

namespace {

[[gnu::noinline]] double HeadLossOfEverySection(const std::vector<BenchSection>& corpus) {
  double sum = 0;
  for (const BenchSection& s : corpus) sum += ComputePressureDrop(s.L, s.n, s.D, s.Q);
  return sum;
}

[[gnu::noinline]] double DiameterOfEverySection(const std::vector<BenchSection>& corpus) {
  double sum = 0;
  for (const BenchSection& s : corpus) sum += static_cast<double>(SolveDiameter(s.L, s.n, s.Q, s.h).value);
  return sum;
}

}  // namespace

int main() {
  const std::vector<BenchSection> corpus = MakeSectionCorpus();
  const double h = HeadLossOfEverySection(corpus);
  const double d = DiameterOfEverySection(corpus);
  std::printf("sections: %zu (checksums %g, %g)\n", corpus.size(), h, d);
  return 0;
}
