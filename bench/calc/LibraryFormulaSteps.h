#pragma once

// The formula benchmark's sections and the same steps as each formula with
// the C library's pow and log10, shared by FormulaBench.cpp and the
// instruction count (FormulaCallCount.cpp).
#include "calc/FormulaPowerTables.h"

#include "SectionCorpus.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

struct Section {
  double L, C, n, e;
  float D;
  double Q;
};

inline const std::vector<Section>& Sections() {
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

inline double LibraryHazenWilliams(const Section& s, double k, double x) {
  const double q = s.Q / 1000.0;
  const double i = (k * std::pow(q / s.C, x)) / std::pow(static_cast<double>(s.D), 4.87);
  return i * s.L;
}

inline double LibraryManning(const Section& s) {
  double a = formula_power::kManningFullPipeConstant * s.n;
  a = a * s.n;
  double b = s.Q * s.Q;
  b = b / 1000000.0;
  return (a * b * s.L) / std::pow(static_cast<double>(s.D), 16.0 / 3);
}

// Darcy-Weisbach with Colebrook-White's root by Newton's method in doubles, from x = 1.
inline double LibraryDarcyWeisbach(const Section& s) {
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
