#pragma once

// Mean velocity (m/s) of flow Q (L/s) in a pipe of diameter D (m, single
// precision as its field holds it): (Q / 1000) / (pi / 4 * D * D), step by step
// in double precision, pi the double nearest to it. No flow through no pipe
// (Q = 0, D = 0) and an infinite flow through an infinite one give the
// program's default NaN; a NaN Q or D comes back quieted.
double FlowVelocity(float D, double Q);

// Hydraulic gradient (m per km) of head loss h (m) over length L (m):
// h / L * 1000, in that order, in double precision. No head loss over no
// length (h = 0, L = 0) and infinite over infinite give the program's default
// NaN; a NaN h or L comes back quieted, h first.
double HydraulicGradient(double L, double h);
