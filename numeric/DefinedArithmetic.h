#pragma once

#include "numeric/IeeeDouble.h"

#include <cmath>

// The basic operations with NaNs that never depend on the processor. Where a
// result is a number it is the IEEE one, bit for bit. Where it is a NaN, a NaN
// operand comes back quieted (the first one when both are NaNs, whatever order
// the compiler or the processor would take them in), and an invalid operation
// (0 * inf, 0 / 0, inf / inf, inf - inf) gives DefaultNaN(): plain operations
// would give "1.#QNAN" on aarch64 where x86-64 gives "-1.#IND".
namespace defined_arithmetic {

// The NaN the program defines for an operation on a and b whose result is a NaN.
inline double NaNResult(double a, double b) {
  if (std::isnan(a)) return Quieted(a);
  if (std::isnan(b)) return Quieted(b);
  return DefaultNaN();
}

}  // namespace defined_arithmetic

inline double DefinedSum(double a, double b) {
  const double r = a + b;
  return std::isnan(r) ? defined_arithmetic::NaNResult(a, b) : r;
}

inline double DefinedDifference(double a, double b) {
  const double r = a - b;
  return std::isnan(r) ? defined_arithmetic::NaNResult(a, b) : r;
}

inline double DefinedProduct(double a, double b) {
  const double r = a * b;
  return std::isnan(r) ? defined_arithmetic::NaNResult(a, b) : r;
}

inline double DefinedQuotient(double a, double b) {
  const double r = a / b;
  return std::isnan(r) ? defined_arithmetic::NaNResult(a, b) : r;
}

// The square root, DefaultNaN() for a number below zero (-0 gives -0).
inline double DefinedSquareRoot(double a) {
  if (std::isnan(a)) return Quieted(a);
  if (a < 0) return DefaultNaN();
  return std::sqrt(a);
}
