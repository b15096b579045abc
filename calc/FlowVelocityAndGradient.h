#pragma once

// Mean velocity (m/s) of flow Q (L/s) in a pipe of diameter D (m, single
// precision as its field holds it): (Q / 1000) / (pi / 4 * D * D), step by step
// in double precision, pi the double nearest to it.
double FlowVelocity(float D, double Q);

// Hydraulic gradient (m per km) of head loss h (m) over length L (m):
// h / L * 1000, in that order, in double precision.
double HydraulicGradient(double L, double h);
