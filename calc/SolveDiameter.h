#pragma once

#include "calc/Solved.h"

// The smallest diameter D the D field can show (a positive decimal of at most 6
// significant digits, held in single precision) for which the head loss
// ComputePressureDrop(L, n, D, Q) is at most `h`, while the next smaller value
// the field can show gives more. Its text, written by FormatFieldNumber with 6
// digits and read back by the field, is this same single.
Solved<float> SolveDiameter(double L, double n, double Q, double h);
