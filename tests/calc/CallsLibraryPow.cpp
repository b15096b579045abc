// What the check of the pure libraries must refuse: calls of the C library's pow and fma.
#include <cmath>

double CallsLibraryPow(double x, double y) { return std::pow(x, y); }
double CallsLibraryFma(double x, double y, double z) { return std::fma(x, y, z); }
