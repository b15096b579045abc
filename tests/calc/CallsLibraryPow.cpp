// What the check of calc/ and form/ must refuse: calls of the C library's pow and fma.
#include <cmath>

double CallsLibraryPow(double x, double y) { return std::pow(x, y); }
double CallsLibraryFma(double x, double y, double z) { return std::fma(x, y, z); }
