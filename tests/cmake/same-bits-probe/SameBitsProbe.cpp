// A fixed table through the pure core, written as the field texts and the bits
// of every result: a build with other flags or another compiler must write
// the same bytes. Sections from a seeded generator over the everyday ranges
// and the wide ones (subnormal and overflowing steps), the invalid operations,
// a sweep of the power over the singles, and the field texts both ways.

#include "calc/ComputePressureDrop.h"
#include "calc/DiameterPower.h"
#include "calc/FlowVelocityAndGradient.h"
#include "calc/SmallestStandardSize.h"
#include "calc/SolveDiameter.h"
#include "calc/SolveDoubleQuantity.h"
#include "form/FormatFieldNumber.h"
#include "form/ParseFieldNumber.h"

#include <array>
#include <bit>
#include <charconv>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string_view>

namespace {

// A 64-bit linear congruential generator: the same numbers everywhere.
struct Generator {
  std::uint64_t state;
  std::uint64_t Next() {
    state = state * 6364136223846793005u + 1442695040888963407u;
    return state >> 11;
  }
  std::int64_t Below(std::int64_t n) { return static_cast<std::int64_t>(Next() % static_cast<std::uint64_t>(n)); }
  // (first + Below(mantissas)) * 10^(lowest + Below(exponents)), the mantissa
  // drawn first: no order left to the compiler's choice of argument order.
  double Decimal(std::int64_t first, std::int64_t mantissas, std::int64_t lowest, std::int64_t exponents);
};

// A field's reading of mantissa e exponent: the program's own way to a double.
double FieldReading(std::int64_t mantissa, std::int64_t exponent) {
  char text[48];
  char* end = std::to_chars(text, text + 20, mantissa).ptr;
  *end++ = 'e';
  end = std::to_chars(end, text + sizeof text, exponent).ptr;
  return ParseFieldNumber(std::string_view(text, static_cast<std::size_t>(end - text))).value_or(-1.0);
}

double Generator::Decimal(std::int64_t first, std::int64_t mantissas, std::int64_t lowest, std::int64_t exponents) {
  const std::int64_t mantissa = first + Below(mantissas);
  const std::int64_t exponent = lowest + Below(exponents);
  return FieldReading(mantissa, exponent);
}

void Put(double x) {
  std::printf(" %s/%016" PRIx64, FormatFieldNumber(x, 15).c_str(), std::bit_cast<std::uint64_t>(x));
}

template <typename T>
void PutSolved(const Solved<T>& s) {
  if (s) Put(static_cast<double>(s.value));
  else std::printf(" no(%d)", static_cast<int>(*s.failure));
}

constexpr std::array<int, 23> kSeries = {15,  20,  25,  32,  40,  50,  65,  80,  100, 125, 150, 200,
                                         250, 300, 350, 400, 450, 500, 600, 700, 800, 900, 1000};

void Section(double L, double n, float D, double Q, bool solve) {
  const double h = ComputePressureDrop(L, n, D, Q);
  Put(L), Put(n), Put(static_cast<double>(D)), Put(Q), Put(h);
  Put(FlowVelocity(D, Q)), Put(HydraulicGradient(L, h));
  if (solve) {
    const double limit = h == h ? h : 1.0;
    PutSolved(SolveDiameter(L, n, Q, limit));
    PutSolved(SolveLength(n, D, Q, limit));
    PutSolved(SolveManningN(L, D, Q, limit));
    PutSolved(SolveFlow(L, n, D, limit));
    PutSolved(SmallestStandardSize(kSeries, L, n, Q, limit));
  }
  std::printf("\n");
}

// FNV-1a over bytes, for the sweeps that would be too long to print.
struct Hash {
  std::uint64_t value = 14695981039346656037u;
  void Add(std::string_view bytes) {
    for (const char c : bytes) value = (value ^ static_cast<unsigned char>(c)) * 1099511628211u;
  }
  void Add(std::uint64_t bits) {
    for (int i = 0; i < 8; ++i, bits >>= 8) value = (value ^ (bits & 0xFF)) * 1099511628211u;
  }
};

}  // namespace

int main() {
  Generator g{20270103};
  std::printf("everyday sections\n");
  for (int row = 0; row < 1500; ++row) {
    const double L = g.Decimal(1, 999999, -3, 6);
    const double n = g.Decimal(5000, 45000, -6, 1);
    const auto D = static_cast<float>(g.Decimal(10, 2990, -3, 1));
    const double Q = g.Decimal(1, 99999, -3, 5);
    Section(L, n, D, Q, row % 10 == 0);
  }
  std::printf("wide sections\n");
  for (int row = 0; row < 500; ++row) {
    const double L = g.Decimal(1, 999, -300, 600);
    const double n = g.Decimal(1, 999, -150, 300);
    const auto D = static_cast<float>(g.Decimal(1, 999, -40, 78));
    const double Q = g.Decimal(1, 999, -150, 300);
    Section(L, n, D, Q, false);
  }
  std::printf("invalid operations and edges\n");
  constexpr double kInf = std::numeric_limits<double>::infinity();
  constexpr float kInfF = std::numeric_limits<float>::infinity();
  Section(0, 0.013, 0.5f, 0, false);
  Section(100, 0.013, 0.0f, 0, false);
  Section(kInf, 0.013, kInfF, kInf, false);
  Section(1000, kInf, 0.3f, 0, false);
  Section(1e-300, 0.013, 1.0f, 1e-5, false);  // a subnormal head loss
  Section(1000, 0.013, -0.3f, 100, false);
  Section(1000, 0.013, 0.5f, 200, true);  // the worked example

  Hash power, texts, readings;
  for (std::uint32_t bits = 1; bits < 0x7F800000; bits += 104729) {
    const float D = std::bit_cast<float>(bits);
    const double p = DiameterPower(D);
    power.Add(std::bit_cast<std::uint64_t>(p));
    for (const int precision : {6, 15, 17}) {
      const FieldText text = FormatFieldNumber(p, precision);
      texts.Add(text.view());
      readings.Add(std::bit_cast<std::uint64_t>(ParseFieldNumber(text.view()).value_or(-1.0)));
    }
  }
  std::printf("power sweep %016" PRIx64 "\ntexts %016" PRIx64 "\nreadings %016" PRIx64 "\n", power.value, texts.value,
              readings.value);
  std::printf("DiameterPower(1) %016" PRIx64 "\n", std::bit_cast<std::uint64_t>(DiameterPower(1.0f)));
  return 0;
}
