#pragma once

#include "calc/Solved.h"

#include <span>

// The diameter of nominal size DN as the D field holds it: DN / 1000 m,
// narrowed to single precision.
float StandardSizeDiameter(int dn);

// The smallest nominal size of `series` (DN values, smallest first) whose
// diameter keeps ComputePressureDrop(L, n, D, Q) at most `h`. Refuses a NaN and
// negative inputs as SolveDiameter does, but takes subnormals: `h` may be a head
// loss computed for the section rather than a field's text. kNoStandardSizeMeets
// when the largest size exceeds h.
Solved<int> SmallestStandardSize(std::span<const int> series, double L, double n, double Q, double h);
