#pragma once

#include "calc/ComputePressureDrop.h"

#include <cmath>
#include <cstddef>
#include <random>
#include <vector>

// A pipe section with an allowed head loss, for the benchmarks of bench/calc.
struct BenchSection {
  double L, n;
  float D;
  double Q;
  double h;  // an allowed head loss near the section's own
};

// 4096 sections of realistic size: lengths 1 m to 10 km, roughness 0.009 to
// 0.03, diameters 20 mm to 2 m, flows 0.01 to 5000 L/s. The allowed head loss is
// the section's own for a quarter of them, 0.5 to 2 times it for the others.
inline std::vector<BenchSection> MakeSectionCorpus() {
  std::mt19937_64 engine(7);
  auto logUniform = [&](double lo, double hi) {
    std::uniform_real_distribution<double> e(std::log10(lo), std::log10(hi));
    return std::pow(10.0, e(engine));
  };
  std::vector<BenchSection> sections(4096);
  for (std::size_t i = 0; i < sections.size(); ++i) {
    BenchSection& s = sections[i];
    s = {logUniform(1, 1e4), logUniform(0.009, 0.03), static_cast<float>(logUniform(0.02, 2)), logUniform(0.01, 5000),
         0};
    s.h = ComputePressureDrop(s.L, s.n, s.D, s.Q) * (i % 4 == 0 ? 1.0 : logUniform(0.5, 2));
  }
  return sections;
}
