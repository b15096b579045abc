#include "calc/WaterViscosity.h"

#include "numeric/IeeeDouble.h"

#include <array>

namespace {

// mm^2/s at 0, 1, ..., 39 °C: International Critical Tables of Numerical Data,
// Physics, Chemistry and Technology (National Research Council, 1928-29), as
// reproduced in the Encyclopedia of Environmental Science and Engineering,
// 5th ed. (CRC Press, 2006), appendix table 2, "kinematic viscosity, centistokes".
constexpr std::array<double, 40> kCentistokes = {
    1.7923, 1.7321, 1.6741, 1.6193, 1.5676, 1.5188, 1.4726, 1.4288, 1.3874, 1.3479, 1.3101, 1.2740, 1.2396, 1.2068,
    1.1756, 1.1457, 1.1168, 1.0888, 1.0618, 1.0356, 1.0105, 0.9863, 0.9629, 0.9403, 0.9186, 0.8975, 0.8774, 0.8581,
    0.8394, 0.8214, 0.8039, 0.7870, 0.7708, 0.7551, 0.7398, 0.7251, 0.7109, 0.6971, 0.6839, 0.6711,
};

}  // namespace

double WaterKinematicViscosity(double celsius) {
  if (!(celsius >= kLowestWaterTemperature && celsius <= kHighestWaterTemperature)) return DefaultNaN();
  // The whole degree at or below, exactly: celsius is below 40.
  const auto below = static_cast<std::size_t>(celsius);
  const double fraction = celsius - static_cast<double>(below);  // exact
  double centistokes = kCentistokes[below];
  if (fraction != 0) centistokes = centistokes + fraction * (kCentistokes[below + 1] - kCentistokes[below]);
  return centistokes / 1000000.0;
}
