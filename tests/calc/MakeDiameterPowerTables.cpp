// Writes calc/DiameterPowerTables.h to standard output: the tables and
// constants of DiameterPower, each worked out with MPFR at 400 bits and
// rounded once. It also checks, over every significand a single can have,
// that the reduction steps of the power are exact, and stops if one is not.
// With an argument, 4.87, 16/3, 1.852 or 1.85, it writes instead the tables
// that depend on the exponent for that one (calc/DiameterPowerTables487.h,
// ...SixteenThirds.h, ...1852.h, ...185.h): the formulas' diameter powers and
// Hazen-Williams' flow powers.
// A test compares its output with the file in the tree.
#include "calc/FormulaConstants.h"
#include "calc/FormulaPowerTables.h"
#include "calc/HazenWilliams.h"

#include <mpfr.h>

#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr mpfr_prec_t kPrecision = 400;
constexpr int kCoarseBits = 7;     // coarse steps: the first 7 fraction bits
constexpr int kCoarseInverse = 9;  // their inverses are multiples of 2^-9
constexpr int kFineGrid = 14;      // fine steps every 2^-14
constexpr int kFineInverse = 19;   // their inverses are multiples of 2^-19
constexpr int kGrid = 42;          // the high parts of the logarithm terms: multiples of 2^-42
constexpr int kExpBits = 7;        // 2^(j / 128)

struct Big {
  mpfr_t v;
  Big() { mpfr_init2(v, kPrecision); }
  explicit Big(double x) : Big() { mpfr_set_d(v, x, MPFR_RNDN); }
  Big(const Big&) = delete;
  Big& operator=(const Big&) = delete;
  ~Big() { mpfr_clear(v); }
};

[[noreturn]] void Fail(const std::string& why) {
  std::fprintf(stderr, "MakeDiameterPowerTables: %s\n", why.c_str());
  std::exit(1);
}

double Nearest(const Big& x) { return mpfr_get_d(x.v, MPFR_RNDN); }

// x rounded to the nearest multiple of 2^-bits.
double OnGrid(const Big& x, int bits) {
  Big t;
  mpfr_mul_2si(t.v, x.v, bits, MPFR_RNDN);
  mpfr_rint(t.v, t.v, MPFR_RNDN);
  mpfr_div_2si(t.v, t.v, bits, MPFR_RNDN);
  return Nearest(t);
}

// x - a (- b): the part of x a double or two leave.
double Rest(const Big& x, double a, double b = 0) {
  Big t;
  mpfr_sub_d(t.v, x.v, a, MPFR_RNDN);
  mpfr_sub_d(t.v, t.v, b, MPFR_RNDN);
  return Nearest(t);
}

std::string Hex(double x) {
  char text[40];
  std::snprintf(text, sizeof text, "%a", x);
  return text;
}

// -y log2(inverse) in three parts: a multiple of 2^-42, and two doubles.
struct LogStep {
  double inverse, high, low, lower;
};

// The exponent: hi + lo exactly.
double gExponentHigh = kExponent;
double gExponentLow = 0;

void SetExponent(Big& y) {
  mpfr_set_d(y.v, gExponentHigh, MPFR_RNDN);
  mpfr_add_d(y.v, y.v, gExponentLow, MPFR_RNDN);  // exact at 400 bits
}

LogStep LogStepOf(double inverse) {
  Big t(inverse);
  Big y;
  SetExponent(y);
  mpfr_log2(t.v, t.v, MPFR_RNDN);
  mpfr_mul(t.v, t.v, y.v, MPFR_RNDN);
  mpfr_neg(t.v, t.v, MPFR_RNDN);
  LogStep s{inverse, OnGrid(t, kGrid), 0, 0};
  s.low = Rest(t, s.high);
  s.lower = Rest(t, s.high, s.low);
  return s;
}

// The nearest multiple of 2^-bits to 2^k / (2^k + j), k = kFineGrid.
double FineInverse(int j) {
  const std::uint64_t denominator = (std::uint64_t{1} << kFineGrid) + static_cast<std::uint64_t>(std::int64_t{j});
  const std::uint64_t numerator = std::uint64_t{1} << (kFineGrid + kFineInverse);
  const std::uint64_t q = (2 * numerator + denominator) / (2 * denominator);
  return std::ldexp(static_cast<double>(q), -kFineInverse);
}

int SignificantBits(double x) {
  if (x == 0) return 0;
  int e = 0;
  double m = std::frexp(std::fabs(x), &e);
  int bits = 0;
  while (m != 0) {
    m = m * 2;
    const double whole = std::floor(m);
    m -= whole;
    ++bits;
  }
  return bits;
}

void PrintSteps(const char* type, const char* name, const std::vector<LogStep>& steps) {
  std::printf("inline constexpr %s %s[%zu] = {\n", type, name, steps.size());
  for (const LogStep& s : steps)
    std::printf("    {%s, %s, %s, %s},\n", Hex(s.inverse).c_str(), Hex(s.high).c_str(), Hex(s.low).c_str(),
                Hex(s.lower).c_str());
  std::printf("};\n");
}

struct DoubleDoubleParts {
  double hi, lo;
};

DoubleDoubleParts Parts(const Big& x) {
  const double hi = Nearest(x);
  return {hi, Rest(x, hi)};
}

void PrintDoubleDoubles(const char* name, const std::vector<DoubleDoubleParts>& parts) {
  std::printf("inline constexpr DoubleDouble %s[%zu] = {\n", name, parts.size());
  for (const DoubleDoubleParts& p : parts) std::printf("    {%s, %s},\n", Hex(p.hi).c_str(), Hex(p.lo).c_str());
  std::printf("};\n");
}

void PrintConstant(const char* comment, const char* name, std::initializer_list<double> parts) {
  std::printf("// %s\n", comment);
  if (parts.size() == 1) {
    std::printf("inline constexpr double %s = %s;\n", name, Hex(*parts.begin()).c_str());
    return;
  }
  std::printf("inline constexpr double %s[%zu] = {", name, parts.size());
  const char* separator = "";
  for (const double p : parts) {
    std::printf("%s%s", separator, Hex(p).c_str());
    separator = ", ";
  }
  std::printf("};\n");
}

// The log series' coefficients (y / ln 2) (-1)^(k+1) / k for k = 2 to 5.
std::vector<double> LogSeries(const Big& w) {
  Big t;
  std::vector<double> c;
  for (int k = 2; k <= 5; ++k) {
    mpfr_div_si(t.v, w.v, (k % 2 == 0) ? -k : k, MPFR_RNDN);
    c.push_back(Nearest(t));
  }
  return c;
}

void PrintMemberSteps(const char* name, const std::vector<LogStep>& steps) {
  std::printf("  static constexpr LogStep %s[%zu] = {\n", name, steps.size());
  for (const LogStep& s : steps)
    std::printf("      {%s, %s, %s, %s},\n", Hex(s.inverse).c_str(), Hex(s.high).c_str(), Hex(s.low).c_str(),
                Hex(s.lower).c_str());
  std::printf("  };\n");
}

void PrintMember(const char* comment, const char* name, std::initializer_list<double> parts) {
  std::printf("  // %s\n  static constexpr double %s[%zu] = {", comment, name, parts.size());
  const char* separator = "";
  for (const double p : parts) {
    std::printf("%s%s", separator, Hex(p).c_str());
    separator = ", ";
  }
  std::printf("};\n");
}

// One exponent's tables as a struct, beside DiameterPowerTables.h's (whose
// inverses, exponential tables and series they share).
void PrintExponentTables(const char* name, const char* label, const char* argument, const std::vector<LogStep>& coarse,
                         int reach, double largestR, int longestR, const std::vector<LogStep>& fine, double y1,
                         double y2, const Big& w, double w1, double w2, double w3) {
  std::printf("#pragma once\n\n");
  std::printf("// Made by tests/calc/MakeDiameterPowerTables.cpp %s with MPFR; a test checks that\n", argument);
  std::printf("// this file is what it makes. y is %s. The tables of\n", label);
  std::printf("// DiameterPowerTables.h that depend on y, made the same way for this y; every\n");
  std::printf("// value is the nearest double to what it names unless its comment says otherwise.\n");
  std::printf("// clang-format off\n\n");
  std::printf("#include \"calc/DiameterPowerTables.h\"\n\n");
  std::printf("namespace diameter_power {\n\n");
  std::printf("struct %s {\n", name);
  std::printf("  // -y log2(inverse) = high + low + lower, high a multiple of 2^-42; the inverses are\n");
  std::printf("  // DiameterPowerTables.h's.\n");
  PrintMemberSteps("kCoarseSteps", coarse);
  std::printf("  // Every r the steps leave is below 2^%d in magnitude, with at most %d significant bits.\n",
              static_cast<int>(std::floor(std::log2(largestR))) + 1, longestR);
  std::printf("  static constexpr int kFineReach = %d;\n", reach);
  PrintMemberSteps("kFineSteps", fine);
  PrintMember("y = high + low + lowest exactly: high a multiple of 2^-42, low of at most 45 bits.", "kExponentParts",
              {y1, y2, gExponentLow});
  PrintMember("y / ln 2: the first part a multiple of 2^-13, then the rest in two doubles.", "kExponentOverLn2",
              {w1, w2, w3});
  const std::vector<double> c = LogSeries(w);
  PrintMember("(y / ln 2) (-1)^(k+1) / k for k = 2 to 5.", "kLogSeries", {c[0], c[1], c[2], c[3]});
  std::printf("};\n\n}  // namespace diameter_power\n");
}

}  // namespace

int main(int argc, char** argv) {
  const char* name = nullptr;  // the struct of an exponent's own tables, or none: DiameterPowerTables.h
  const char* label = nullptr;
  if (argc == 2 && std::string(argv[1]) == "4.87") {
    gExponentHigh = hazen_williams::kDiameterExponent;
    name = "TablesFor487";
    label = "4.87, the double nearest to it (Hazen-Williams)";
  } else if (argc == 2 && std::string(argv[1]) == "16/3") {
    gExponentHigh = formula_power::kSixteenThirds.hi;
    gExponentLow = formula_power::kSixteenThirds.lo;
    name = "TablesForSixteenThirds";
    label = "16/3, as the double-double hi + lo (Manning)";
  } else if (argc == 2 && std::string(argv[1]) == "1.852") {
    gExponentHigh = hazen_williams::kMainsFlowExponent;
    name = "TablesFor1852";
    label = "1.852, the double nearest to it (Hazen-Williams)";
  } else if (argc == 2 && std::string(argv[1]) == "1.85") {
    gExponentHigh = hazen_williams::kBuildingFlowExponent;
    name = "TablesFor185";
    label = "1.85, the double nearest to it (Hazen-Williams)";
  } else if (argc != 1) {
    Fail("usage: make_diameter_power_tables [4.87 | 16/3 | 1.852 | 1.85]");
  }
  Big y;
  SetExponent(y);
  Big ln2;
  mpfr_const_log2(ln2.v, MPFR_RNDN);

  // The coarse steps: m in [1 + i/128, 1 + (i+1)/128), the inverse of its middle.
  std::vector<LogStep> coarse;
  for (int i = 0; i < (1 << kCoarseBits); ++i) {
    const double middle = 1 + (i + 0.5) / (1 << kCoarseBits);
    coarse.push_back(LogStepOf(std::ldexp(std::nearbyint(std::ldexp(1 / middle, kCoarseInverse)), -kCoarseInverse)));
  }

  // How far the coarse step leaves m from 1 sets the reach of the fine steps.
  int reach = 0;
  for (std::uint32_t f = 0; f < (1u << 23); ++f) {
    const double m = 1 + std::ldexp(static_cast<double>(f), -23);
    const double m1 = m * coarse[f >> (23 - kCoarseBits)].inverse;
    if (static_cast<long double>(m1) != static_cast<long double>(m) * coarse[f >> (23 - kCoarseBits)].inverse)
      Fail("a coarse product is not exact");
    const double scaled = std::ldexp(m1 - 1, kFineGrid);
    reach = std::max(reach, static_cast<int>(std::floor(std::fabs(scaled) + 0.5)));
  }
  std::vector<LogStep> fine;
  for (int j = -reach; j <= reach; ++j) fine.push_back(LogStepOf(FineInverse(j)));

  // Every reduced r = m * coarse * fine - 1 is exact, small, and short enough
  // that its product with the first part of y/ln2 is exact too.
  Big w;
  mpfr_div(w.v, y.v, ln2.v, MPFR_RNDN);
  const double w1 = OnGrid(w, 13);
  const double w2 = Rest(w, w1);
  const double w3 = Rest(w, w1, w2);
  double largestR = 0;
  int longestR = 0;
  for (std::uint32_t f = 0; f < (1u << 23); ++f) {
    const double m = 1 + std::ldexp(static_cast<double>(f), -23);
    const double m1 = m * coarse[f >> (23 - kCoarseBits)].inverse;
    const int index = static_cast<int>(std::ldexp(m1 - 1, kFineGrid) + (reach + 0.5));
    if (index < 0 || index > 2 * reach) Fail("a fine index out of range");
    const double inverse = fine[static_cast<std::size_t>(index)].inverse;
    const double m2 = m1 * inverse;
    if (static_cast<long double>(m2) != static_cast<long double>(m1) * inverse) Fail("a fine product is not exact");
    const double r = m2 - 1;
    largestR = std::max(largestR, std::fabs(r));
    longestR = std::max(longestR, SignificantBits(r));
  }
  if (longestR + SignificantBits(w1) > 53) Fail("r * (y/ln2) is not exact");
  // For a double argument (FlowPower): (y/ln2)'s first part times an inverse
  // product (at most 29 bits) times 9 bits of the low half of m, exact.
  if (SignificantBits(w1) + 29 + 9 > 53) Fail("(y/ln2) c1 c2 m's low half's first bits is not exact");
  if (largestR >= 0x1p-14) Fail("r is too large");

  const double y1 = OnGrid(y, kGrid);
  const double y2 = gExponentHigh - y1;
  if (y1 + y2 != gExponentHigh || SignificantBits(y1) > 45 || SignificantBits(y2) > 45)
    Fail("y does not split exactly");

  std::vector<LogStep> exp2;  // inverse: 2^(j/128), high: its first 25 bits
  for (int j = 0; j < (1 << kExpBits); ++j) {
    Big s;
    mpfr_set_si(s.v, j, MPFR_RNDN);
    mpfr_div_2si(s.v, s.v, kExpBits, MPFR_RNDN);
    mpfr_exp2(s.v, s.v, MPFR_RNDN);
    const double a = OnGrid(s, 24);
    const double b = Rest(s, a);
    exp2.push_back({a, b, Rest(s, a, b), 0});
  }

  const double l1 = OnGrid(ln2, 32);
  const double l2 = Rest(ln2, l1);
  const double l3 = Rest(ln2, l1, l2);
  Big c2;
  mpfr_sqr(c2.v, ln2.v, MPFR_RNDN);
  mpfr_div_2si(c2.v, c2.v, 1, MPFR_RNDN);
  const double c2h = OnGrid(c2, 13);

  if (name) {
    PrintExponentTables(name, label, argv[1], coarse, reach, largestR, longestR, fine, y1, y2, w, w1, w2, w3);
    return 0;
  }
  std::printf("#pragma once\n\n");
  std::printf("// Made by tests/calc/MakeDiameterPowerTables.cpp with MPFR; a test checks that this\n");
  std::printf("// file is what it makes. y is 5.333, the double nearest to it. Every value is the\n");
  std::printf("// nearest double to what it names unless its comment says otherwise.\n");
  std::printf("// clang-format off\n\n");
  std::printf("#include \"numeric/ExactArithmetic.h\"\n\n");
  std::printf("namespace diameter_power {\n\n");
  std::printf("// A step of the logarithm: -y log2(inverse) = high + low + lower, high a multiple of 2^-42.\n");
  std::printf("struct LogStep {\n  double inverse, high, low, lower;\n};\n\n");
  std::printf("// m in [1 + i/128, 1 + (i + 1)/128): the inverse of the middle, a multiple of 2^-9.\n");
  PrintSteps("LogStep", "kCoarseSteps", coarse);
  std::printf("\n// m1 within 2^-15 of 1 + j 2^-14, j from -%d to %d: 1/(1 + j 2^-14), a multiple of 2^-19.\n", reach,
              reach);
  std::printf("// Every r they leave is below 2^%d in magnitude, with at most %d significant bits.\n",
              static_cast<int>(std::floor(std::log2(largestR))) + 1, longestR);
  std::printf("inline constexpr int kFineReach = %d;\n", reach);
  PrintSteps("LogStep", "kFineSteps", fine);
  std::printf("\n// 2^(j/128) = high + low + lower: high its first 25 bits, here in `inverse`'s place.\n");
  std::printf("struct ExpStep {\n  double high, low, lower;\n};\n");
  std::printf("inline constexpr ExpStep kExpSteps[%zu] = {\n", exp2.size());
  for (const LogStep& s : exp2)
    std::printf("    {%s, %s, %s},\n", Hex(s.inverse).c_str(), Hex(s.high).c_str(), Hex(s.low).c_str());
  std::printf("};\n\n");

  PrintConstant("y = high + low exactly, high a multiple of 2^-42.", "kExponentParts", {y1, y2});
  PrintConstant("y / ln 2: the first part a multiple of 2^-13, then the rest in two doubles.", "kExponentOverLn2",
                {w1, w2, w3});
  {
    Big t;
    std::vector<double> c;
    for (int k = 2; k <= 5; ++k) {
      mpfr_div_si(t.v, w.v, (k % 2 == 0) ? -k : k, MPFR_RNDN);
      c.push_back(Nearest(t));
    }
    PrintConstant("(y / ln 2) (-1)^(k+1) / k for k = 2 to 5: log2(1 + r) y = y/ln 2 (r - r^2/2 + ...).", "kLogSeries",
                  {c[0], c[1], c[2], c[3]});
  }
  PrintConstant("ln 2: the first part a multiple of 2^-32, then the rest in two doubles.", "kLn2Parts", {l1, l2, l3});
  PrintConstant("ln 2.", "kLn2", {Nearest(ln2)});
  PrintConstant("(ln 2)^2 / 2: the first part a multiple of 2^-13, then the rest.", "kHalfLn2Squared",
                {c2h, Rest(c2, c2h)});
  PrintConstant("(ln 2)^2 / 2.", "kHalfLn2SquaredNearest", {Nearest(c2)});
  {
    Big t;
    std::vector<double> c;
    for (int k = 3; k <= 7; ++k) {
      mpfr_pow_ui(t.v, ln2.v, static_cast<unsigned long>(k), MPFR_RNDN);
      for (int i = 2; i <= k; ++i) mpfr_div_si(t.v, t.v, i, MPFR_RNDN);
      c.push_back(Nearest(t));
    }
    PrintConstant("(ln 2)^k / k! for k = 3 to 7: 2^f = e^(f ln 2).", "kExpSeries", {c[0], c[1], c[2], c[3], c[4]});
  }

  std::printf("\n// For the accurate path, as double-doubles.\n");
  {
    std::vector<DoubleDoubleParts> reciprocals;
    for (int k = 2; k <= 8; ++k) {
      Big t;
      mpfr_set_si(t.v, (k % 2 == 0) ? -1 : 1, MPFR_RNDN);
      mpfr_div_si(t.v, t.v, k, MPFR_RNDN);
      reciprocals.push_back(Parts(t));
    }
    std::printf("// (-1)^(k+1) / k for k = 2 to 8: ln(1 + r) = r - r^2/2 + r^3/3 ...\n");
    PrintDoubleDoubles("kLogSeriesAccurate", reciprocals);
    std::vector<DoubleDoubleParts> factorials;
    Big t;
    mpfr_set_ui(t.v, 1, MPFR_RNDN);
    for (int k = 2; k <= 11; ++k) {
      mpfr_div_si(t.v, t.v, k, MPFR_RNDN);
      factorials.push_back(Parts(t));
    }
    std::printf("// 1 / k! for k = 2 to 11: e^t = 1 + t + t^2/2! ...\n");
    PrintDoubleDoubles("kExpSeriesAccurate", factorials);
    const DoubleDoubleParts l = Parts(ln2);
    std::printf("// ln 2.\ninline constexpr DoubleDouble kLn2Accurate = {%s, %s};\n", Hex(l.hi).c_str(),
                Hex(l.lo).c_str());
  }
  std::printf("\n}  // namespace diameter_power\n");
  return 0;
}
