#pragma once

// Head loss h (m) of a pipe section:
//   h = 10.67 * n^2 * (Q^2 / 1e6) * L / D^5.333
// L length (m), n Manning roughness, D diameter (m, single precision on purpose),
// Q flow (L/s). Pure; never fails: zeros, infinities and NaNs follow IEEE rules.
double ComputePressureDrop(double L, double n, float D, double Q);
