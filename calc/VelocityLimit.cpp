#include "calc/VelocityLimit.h"

#include <limits>

double BuildingSupplyVelocityLimit(int nominal, bool byOutsideDiameter) {
  // The bands' upper edges, as DN or as the dn that stands for that DN.
  const int upTo10 = byOutsideDiameter ? 25 : 20;
  const int upTo12 = byOutsideDiameter ? 50 : 40;
  const int upTo15 = byOutsideDiameter ? 75 : 70;
  if (nominal <= upTo10) return 1.0;
  if (nominal <= upTo12) return 1.2;
  if (nominal <= upTo15) return 1.5;
  return 1.8;
}

double MaximumVelocity(const VelocityLimit& limit, const PipeSeries& series, const PipeSize& size) {
  switch (limit.kind) {
    case VelocityLimit::Kind::kNone: break;
    case VelocityLimit::Kind::kMaximum: return limit.maximum;
    case VelocityLimit::Kind::kBuildingSupply:
      return BuildingSupplyVelocityLimit(size.nominal, series.sizePrefix == "dn");
  }
  return std::numeric_limits<double>::infinity();
}
