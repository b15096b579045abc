#pragma once

#include "form/FieldSignificand.h"

// Whether the magnitude rounds, at 53 significant bits and unbounded exponent,
// to 2^-1022 or above: an exact comparison against the tie point
// 2^-1022 - 2^-1076, which rounds to even, up to 2^-1022.
bool ReachesSmallestNormal(const Significand& magnitude);
