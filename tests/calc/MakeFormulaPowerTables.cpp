// Writes calc/FormulaPowerTables.h to standard output: the logarithm's table
// and the constants of the formulas' powers and of Colebrook's equation, each
// worked out with MPFR at 400 bits and rounded once. A test compares its
// output with the file in the tree.
#include <mpfr.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr mpfr_prec_t kPrecision = 400;
constexpr int kIndexBits = 8;     // the table's steps: the first 8 fraction bits
constexpr int kInverseBits = 12;  // their inverses: multiples of 2^-12, 13 bits at most
constexpr int kGrid = 15;         // the high parts of the logarithm: multiples of 2^-15

struct Big {
  mpfr_t v;
  Big() { mpfr_init2(v, kPrecision); }
  explicit Big(double x) : Big() { mpfr_set_d(v, x, MPFR_RNDN); }
  Big(const Big&) = delete;
  Big& operator=(const Big&) = delete;
  ~Big() { mpfr_clear(v); }
};

double Nearest(const Big& x) { return mpfr_get_d(x.v, MPFR_RNDN); }

double OnGrid(const Big& x, int bits) {
  Big t;
  mpfr_mul_2si(t.v, x.v, bits, MPFR_RNDN);
  mpfr_rint(t.v, t.v, MPFR_RNDN);
  mpfr_div_2si(t.v, t.v, bits, MPFR_RNDN);
  return Nearest(t);
}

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

void PrintDoubleDouble(const char* comment, const char* name, const Big& x) {
  const double hi = Nearest(x);
  std::printf("// %s\ninline constexpr DoubleDouble %s = {%s, %s};\n", comment, name, Hex(hi).c_str(),
              Hex(Rest(x, hi)).c_str());
}

}  // namespace

int main() {
  std::printf("#pragma once\n\n");
  std::printf("// Made by tests/calc/MakeFormulaPowerTables.cpp with MPFR; a test checks that this\n");
  std::printf("// file is what it makes. Every value is the nearest double to what it names unless\n");
  std::printf("// its comment says otherwise.\n");
  std::printf("// clang-format off\n\n");
  std::printf("#include \"numeric/ExactArithmetic.h\"\n\n");
  std::printf("namespace formula_power {\n\n");

  // m in [1 + i/256, 1 + (i+1)/256): the inverse of the middle as a multiple of
  // 2^-12, and -log2 of that inverse in three parts.
  std::printf("// m in [1 + i/256, 1 + (i + 1)/256): inverse, the inverse of the middle rounded to a\n");
  std::printf("// multiple of 2^-%d (so that its products with 27-bit halves are exact), and\n", kInverseBits);
  std::printf("// -log2(inverse) = high + low + lower, high a multiple of 2^-%d (so that e + high\n", kGrid);
  std::printf("// has at most 26 bits and its products with the halves of y are exact).\n");
  std::printf("struct Log2Step {\n  double inverse, high, low, lower;\n};\n");
  std::printf("inline constexpr Log2Step kLog2Steps[%d] = {\n", 1 << kIndexBits);
  double largest = 0;
  for (int i = 0; i < (1 << kIndexBits); ++i) {
    const double middle = 1 + (i + 0.5) / (1 << kIndexBits);
    const double c = std::ldexp(std::nearbyint(std::ldexp(1 / middle, kInverseBits)), -kInverseBits);
    // The reduced argument m c - 1 at both ends of the interval (exact in long double: 9 + 13 bits).
    for (int end = 0; end <= 1; ++end) {
      const double m = 1 + std::ldexp(i + end, -kIndexBits);
      largest = std::fmax(largest, static_cast<double>(std::fabs(static_cast<long double>(m) * c - 1)));
    }
    Big t(c);
    mpfr_log2(t.v, t.v, MPFR_RNDN);
    mpfr_neg(t.v, t.v, MPFR_RNDN);
    const double high = OnGrid(t, kGrid);
    const double low = Rest(t, high);
    std::printf("    {%s, %s, %s, %s},\n", Hex(c).c_str(), Hex(high).c_str(), Hex(low).c_str(),
                Hex(Rest(t, high, low)).c_str());
  }
  std::printf("};\n");
  if (largest >= 0x1.2p-9) {
    std::fprintf(stderr, "MakeFormulaPowerTables: a reduced argument reaches %a\n", largest);
    return 1;
  }
  std::printf("// Every reduced argument m inverse - 1 is below %s in magnitude.\n\n", Hex(0x1.2p-9).c_str());

  std::printf("// (-1)^(k+1) / k for k = 2 to 16: ln(1 + r) = r - r^2/2 + r^3/3 ...\n");
  std::printf("inline constexpr DoubleDouble kLog1pSeries[15] = {\n");
  for (int k = 2; k <= 16; ++k) {
    Big t;
    mpfr_set_si(t.v, (k % 2 == 0) ? -1 : 1, MPFR_RNDN);
    mpfr_div_si(t.v, t.v, k, MPFR_RNDN);
    const double hi = Nearest(t);
    std::printf("    {%s, %s},\n", Hex(hi).c_str(), Hex(Rest(t, hi)).c_str());
  }
  std::printf("};\n");
  std::printf("// (-1)^(k+1) / k for k = 2 to 8, for the fast path.\n");
  std::printf("inline constexpr double kLog1pSeriesFast[7] = {");
  for (int k = 2; k <= 8; ++k) {
    Big t;
    mpfr_set_si(t.v, (k % 2 == 0) ? -1 : 1, MPFR_RNDN);
    mpfr_div_si(t.v, t.v, k, MPFR_RNDN);
    std::printf("%s%s", k == 2 ? "" : ", ", Hex(Nearest(t)).c_str());
  }
  std::printf("};\n\n");

  Big ln2;
  mpfr_const_log2(ln2.v, MPFR_RNDN);
  Big t;
  mpfr_ui_div(t.v, 1, ln2.v, MPFR_RNDN);
  PrintDoubleDouble("1 / ln 2.", "kInverseLn2", t);
  {
    // Its first 26 bits and the rest (27 bits and below), for products with halves.
    const double hi = OnGrid(t, 25);
    std::printf("// 1 / ln 2 = the first 26 bits + the rest, rounded.\n");
    std::printf("inline constexpr DoubleDouble kInverseLn2Halves = {%s, %s};\n", Hex(hi).c_str(),
                Hex(Rest(t, hi)).c_str());
    Big l;
    mpfr_const_log2(l.v, MPFR_RNDN);
    const double lh = OnGrid(l, 26);
    std::printf("// ln 2 = the first 26 bits + the rest, rounded.\n");
    std::printf("inline constexpr DoubleDouble kLn2Halves = {%s, %s};\n", Hex(lh).c_str(), Hex(Rest(l, lh)).c_str());
  }
  Big ln10;
  mpfr_set_ui(ln10.v, 10, MPFR_RNDN);
  mpfr_log(ln10.v, ln10.v, MPFR_RNDN);
  mpfr_mul_ui(t.v, ln2.v, 2, MPFR_RNDN);
  mpfr_div(t.v, t.v, ln10.v, MPFR_RNDN);
  PrintDoubleDouble("2 log10(2) = 2 ln 2 / ln 10: -2 log10(s) = -(2 log10 2) log2(s).", "kTwoLog10Of2", t);
  mpfr_set_ui(t.v, 16, MPFR_RNDN);
  mpfr_div_ui(t.v, t.v, 3, MPFR_RNDN);
  PrintDoubleDouble("16/3, the exponent of the diameter in Manning's full-pipe form.", "kSixteenThirds", t);
  mpfr_set_ui(t.v, 10, MPFR_RNDN);
  mpfr_div_ui(t.v, t.v, 3, MPFR_RNDN);
  Big four;
  mpfr_set_ui(four.v, 4, MPFR_RNDN);
  mpfr_pow(t.v, four.v, t.v, MPFR_RNDN);
  Big pi;
  mpfr_const_pi(pi.v, MPFR_RNDN);
  mpfr_sqr(pi.v, pi.v, MPFR_RNDN);
  mpfr_div(t.v, t.v, pi.v, MPFR_RNDN);
  std::printf("// 4^(10/3) / pi^2, the constant of Manning's full-pipe form (10.2936...).\n");
  std::printf("inline constexpr double kManningFullPipeConstant = %s;\n", Hex(Nearest(t)).c_str());
  std::printf("\n}  // namespace formula_power\n");
  return 0;
}
