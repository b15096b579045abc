#pragma once

#include "calc/PipeSeries.h"

// The velocity rule sizing applies beside the head loss.
struct VelocityLimit {
  enum class Kind {
    kNone,            // the head loss alone decides
    kMaximum,         // one maximum for every size, `maximum` m/s
    kBuildingSupply,  // the building-supply bands by nominal size (BuildingSupplyVelocityLimit)
  };
  Kind kind = Kind::kNone;
  double maximum = 0;    // m/s, for kMaximum
  double minimum = 0.6;  // m/s: a size whose velocity lies below it is flagged, not refused
};

// The highest velocity (m/s) the building-supply bands allow a size: DN15-20
// 1.0, DN25-40 1.2, DN50-70 1.5, DN80 and up 1.8 (GB 50015, the code for
// building water supply and drainage, as docs/user-pipes.md cites it). A series
// sized by outside diameter dn takes the band of the DN its dn stands for
// (dn20 DN15, dn25 DN20, dn32 DN25, dn40 DN32, dn50 DN40, dn63 DN50, dn75 DN65,
// dn90 DN80): dn up to 25 1.0, up to 50 1.2, up to 75 1.5, larger 1.8.
double BuildingSupplyVelocityLimit(int nominal, bool byOutsideDiameter);

// The maximum velocity (m/s) `limit` allows `size` of `series`: +infinity for kNone.
double MaximumVelocity(const VelocityLimit& limit, const PipeSeries& series, const PipeSize& size);
