#pragma once

#include "ui/HeadLossCurve.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

// What a calculation sheet shows, as plain data the windows fill in. The
// sheet formats the numbers it is given as numbers in the calculator's number
// form; texts are code page 936.

// The title block: from the fields the user fills, and the day it is printed ("2027-01-03").
struct SheetTitle {
  std::string project;
  std::string engineer;
  std::string date;
};

// One section as the calculator holds it; the sheet computes its steps.
struct SectionSheet {
  double length;              // L, m
  double manningN;            // n
  std::string diameterTyped;  // D as the field held it when read
  float diameter;             // D as computed with, m
  double flowRate;            // Q, L/s
};

// One standard size of the sizing window's table.
struct SizingSheetRow {
  std::string size;     // the nominal size, as the window's table shows it
  float diameter;       // the bore as the D field holds it, m
  double headLoss;      // m
  double gradient;      // m/km
  double velocity;      // m/s
  std::string verdict;  // as the window's table shows it: 满足, 超出, h 超出, v 偏低...
};

struct SizingSheet {
  SizingSection section;  // L, the coefficient, Q, the allowed h and the formula
  std::string series;     // the series, with its standard and edition where it has one
  std::vector<SizingSheetRow> rows;
  std::optional<std::size_t> chosen;  // the row selected in the table
  std::string chosenName;             // its name: "DN 500", "dn 110"
  std::string smallestDiameter;       // the exact smallest D as the window shows it (or why there is none)
  std::string formula;                // as the sheet shows it; empty for the calculator's
  std::string coefficientLabel;       // the coefficient's name where it is not Manning's n
};

// The hydraulic calculation table as its window shows it: every text is the
// cell's own (code page 936), typed cells as typed and computed ones in the
// calculator's number form, empty where nothing could be computed; the sheet
// prints them as they are. The members follow the table window's plain data
// (ui/HydraulicTable.h on the table's branch) name for name.
struct TableSheetRow {
  std::string section;       // 管段编号
  std::string flow;          // Q (L/s)
  std::string pipe;          // the catalogue's series and size, or a typed inner diameter D (m)
  std::string length;        // L (m)
  std::string manningN;      // n
  std::string bore;          // d_j (mm)
  std::string velocity;      // v (m/s)
  std::string gradient;      // i (m/km)
  std::string frictionLoss;  // h_f (m)
  std::string frictionSum;   // Σh_f (m) from the source to the end of this section
};

struct TableSheetTotals {
  std::string frictionSum;   // Σh_f (m)
  std::string localShare;    // local losses as a percentage of friction
  std::string localLoss;     // m
  std::string totalLoss;     // m
  std::string sourceLevel;   // z_source (m)
  std::string endLevel;      // z_end (m)
  std::string residualHead;  // m, at the far end
  std::string sourceHead;    // H (m)
};

struct TableSheet {
  std::string
      formula;  // the formula the rows were computed with, as the sheet should show it; empty for the calculator's
  std::vector<TableSheetRow> rows;  // from the source to the far end
  TableSheetTotals totals;
};

using SheetBody = std::variant<SectionSheet, SizingSheet, TableSheet>;

struct CalculationSheet {
  SheetTitle title;
  SheetBody body;
};
