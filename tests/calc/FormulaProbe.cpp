// Reads lines of hexadecimal floats from standard input and writes one result
// a line, for the tests' independent reference (formula-reference.py):
//   h FORMULA COEFFICIENT L D Q T   FormulaHeadLoss (D narrowed to single)
//   p X YHI YLO                     FormulaPower
//   x A B                           ColebrookWhiteRoot
// FORMULA is the batch tool's name. A line it cannot read gives "?".
#include "calc/ColebrookWhite.h"
#include "calc/Formula.h"
#include "calc/FormulaPower.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

namespace {

bool Read(std::istringstream& in, double& x) {
  std::string word;
  if (!(in >> word)) return false;
  char* end = nullptr;
  x = std::strtod(word.c_str(), &end);
  return *end == '\0';
}

}  // namespace

int main() {
  std::ios::sync_with_stdio(false);
  std::string line;
  while (std::getline(std::cin, line)) {
    std::istringstream in(line);
    std::string kind;
    in >> kind;
    double result = 0;
    bool ok = false;
    if (kind == "h") {
      std::string name;
      double c = 0, L = 0, D = 0, Q = 0, T = 0;
      in >> name;
      const std::optional<Formula> formula = FormulaNamed(name);
      ok = formula && Read(in, c) && Read(in, L) && Read(in, D) && Read(in, Q) && Read(in, T);
      if (ok) result = FormulaHeadLoss(*formula, c, L, static_cast<float>(D), Q, T);
    } else if (kind == "p") {
      double x = 0, hi = 0, lo = 0;
      ok = Read(in, x) && Read(in, hi) && Read(in, lo);
      if (ok) result = FormulaPower(x, {hi, lo});
    } else if (kind == "x") {
      double a = 0, b = 0;
      ok = Read(in, a) && Read(in, b);
      if (ok) result = ColebrookWhiteRoot(a, b);
    }
    if (ok) std::printf("%a\n", result);
    else std::printf("?\n");
  }
  return 0;
}
