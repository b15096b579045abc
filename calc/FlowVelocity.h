#pragma once

// Mean velocity (m/s) of flow Q (L/s) in a pipe of diameter D (m, single
// precision as its field holds it): (Q / 1000) / (pi / 4 * D * D), step by step
// in double precision, pi the double nearest to it.
double FlowVelocity(float D, double Q);
