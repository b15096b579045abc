#pragma once

// Manning's formula for a circular pipe running full, in the calculator's units:
//   h = K n^2 (Q^2 / 1e6) L / D^(16/3),  K = 4^(10/3) / pi^2 = 10.2936...
// in the calculator's order of steps, the power correctly rounded. K and 16/3
// are what Manning's v = R^(2/3) S^(1/2) / n gives with R = D/4 and
// v = 4 Q / (pi D^2); codes print them rounded (10.29 and 5.33), so K here is
// the double nearest to 4^(10/3) / pi^2 and the exponent 16/3 exactly.
// NaN or negative inputs give the default NaN.
double ManningFullPipeHeadLoss(double n, double L, float D, double Q);
