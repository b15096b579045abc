#pragma once

#include "calc/Solved.h"

// The solvers of the quantities held in double fields. Each gives the largest
// value that a double field can show (0, or a decimal of at most 15 significant
// digits) for which ComputePressureDrop(L, n, D, Q) is at most `h`, while the
// next larger value the field can show gives more. Its text, written by
// FormatFieldNumber with 15 digits and read back, is this same value.

// The length L (m).
Solved<double> SolveLength(double n, float D, double Q, double h);

// The Manning roughness n.
Solved<double> SolveManningN(double L, float D, double Q, double h);

// The flow Q (L/s).
Solved<double> SolveFlow(double L, double n, float D, double h);
