#pragma once

#include <string>
#include <vector>

// The hydraulic calculation table as plain data: what the table window shows,
// for whatever draws or writes it (the calculation sheet, a file). Every text
// is code page 936, as the framework's texts are, and is what the window's
// cell shows: typed cells as typed, computed ones in the calculator's number
// form (15 significant digits), empty where nothing could be computed.
struct HydraulicTableRow {
  // Typed.
  std::string section;   // 管段编号
  std::string flow;      // Q (L/s)
  std::string pipe;      // the catalogue's series and size, or a typed inner diameter D (m)
  std::string length;    // L (m)
  std::string manningN;  // the coefficient: Manning's n, or C or e (mm) for the row's formula
  std::string formula;   // the formula by its korvale-batch name; empty for the run's default
  // Computed.
  std::string bore;          // d_j (mm): the inner diameter the row computes with
  std::string velocity;      // v (m/s)
  std::string gradient;      // i (m/km)
  std::string frictionLoss;  // h_f (m)
  std::string frictionSum;   // Σh_f (m) from the source to the end of this section
  // v lies outside the sizing window's limits: below (-1), above (+1), within (0).
  int velocityOutsideLimits = 0;
  bool computed = false;  // false: a typed cell was refused or the section has no answer
};

struct HydraulicTableTotals {
  std::string frictionSum;   // Σh_f (m), the run's
  std::string localShare;    // local losses as a percentage of friction, as typed ("0" by default)
  std::string localLoss;     // Σh_f × share (m)
  std::string totalLoss;     // Σh_f + local losses (m)
  std::string sourceLevel;   // z_source (m), as typed
  std::string endLevel;      // z_end (m), as typed
  std::string residualHead;  // the head needed at the far end (m), as typed
  std::string sourceHead;    // H = (z_end − z_source) + total loss + residual head (m)
  std::string formula;       // the run's default formula by its korvale-batch name; empty for the calculator's
};

struct HydraulicTable {
  std::string title;                    // the file's name, or the untitled name
  std::vector<HydraulicTableRow> rows;  // from the source to the far end
  HydraulicTableTotals totals;
};
