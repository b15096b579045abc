#pragma once

#include "form/FieldDigits.h"

// FieldDigits done in double arithmetic for the common magnitudes. The value is
// scaled by a power of ten to hold `precision` digits before the point, kept
// exact (or nearly so) as a sum of two doubles; the two stages of rounding then
// come down to one cut: the kept digits go up when the rest reaches
// 0.5 - 0.5 * 10^(precision - 17).
// False, leaving `digits` alone, for precisions above 15, for a magnitude that
// needs a power of ten beyond the scaled range (roughly below 1e-30 or above
// 1e37 at precision 15), and for a rest that lies too near the cut to tell.
bool ScaledFieldDigits(double magnitude, int precision, DecimalDigits& digits);
