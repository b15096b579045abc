#pragma once

#include "calc/Solved.h"
#include "form/CalculatorQuantity.h"

#include <array>

// One value per quantity, indexed by Quantity (L, n, D, Q, h). D is the double
// read from its field; it is narrowed here, as the field narrows it.
using QuantityValues = std::array<double, 5>;

// The quantity `unknown` from the other four: the head loss h by
// ComputePressureDrop (always an answer, as the calculator gives it), any other
// by its solver with h as the allowed head loss. The slot of the unknown is not
// read. D comes back widened from single precision; written with the precision
// of its field (FieldOf(unknown)), every answer reads back to itself.
Solved<double> SolveMissingQuantity(Quantity unknown, const QuantityValues& known);
