#pragma once

// Hydraulic gradient (m per km) of head loss h (m) over length L (m):
// h / L * 1000, in that order, in double precision.
double HydraulicGradient(double L, double h);
