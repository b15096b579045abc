#pragma once

#include <array>

// Nominal diameters DN of the standard pipe sizes, smallest first; size DN has
// the diameter D = DN / 1000 m. Plain data, so the batch tool and the windows
// share one series without linking the resources of the window program.
inline constexpr std::array<int, 28> kStandardSizes = {
    15,  20,  25,  32,  40,  50,  65,  80,  100,  125,  150,  200,  250,  300,
    350, 400, 450, 500, 600, 700, 800, 900, 1000, 1200, 1400, 1600, 1800, 2000,
};
