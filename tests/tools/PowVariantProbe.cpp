// Prints the C library's pow of a few singles to 5.333, bit for bit: glibc
// picks its pow by processor features, and on a processor with FMA its FMA
// variant gives different last bits for these. The same-bits test runs it with
// and without FMA to see that switching the variant took effect.
#include <cmath>
#include <cstdio>
#include <initializer_list>

int main() {
  volatile double exponent = 5.333;  // not folded at compile time
  for (const float D : {0.135474f, 0.1f, 0.3f, 0.5f}) std::printf("%a\n", std::pow(static_cast<double>(D), exponent));
  return 0;
}
