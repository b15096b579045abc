#pragma once

// Roughly the diameter (m) at which the head loss of the section reaches `h`: the
// head loss falls as D^5.333 and D = 1 leaves the formula's numerator alone, so
// it is (numerator / h)^(1 / 5.333), to about 1e-12. A place for the exact
// searches to start; NaN or an infinity when the numerator or h is 0 or infinite.
double DiameterEstimate(double L, double n, double Q, double h);
