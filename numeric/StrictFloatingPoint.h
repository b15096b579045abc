#pragma once

// The pure core's texts are the same on every platform only if every
// operation is the IEEE one, rounded to nearest, in the order written. The
// build gives the pure libraries options of their own after the user's flags
// (korvale_pure_library in cmake/KorvaleTargets.cmake); a compile where a
// predefined macro still says a fast-math option is on is refused here.
#if defined(__FAST_MATH__)
#error "fast-math is on (-ffast-math, -Ofast or -ffp-model=fast): the pure core needs IEEE arithmetic to the bit"
#endif
#if defined(__FINITE_MATH_ONLY__) && __FINITE_MATH_ONLY__ > 0
#error "-ffinite-math-only is on: the pure core computes with infinities and NaNs"
#endif
#if defined(__ASSOCIATIVE_MATH__)
#error "-fassociative-math is on: the pure core's exact transformations need the order written"
#endif
#if defined(__RECIPROCAL_MATH__)
#error "-freciprocal-math is on: the pure core's quotients must be rounded once"
#endif
#if defined(__NO_SIGNED_ZEROS__)
#error "-fno-signed-zeros is on: the pure core keeps the sign of zero"
#endif
