#pragma once

#include "ui/HeadLossCurve.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

// What a calculation sheet shows, as plain data the windows fill in; the sheet
// formats every number itself, in the calculator's number form. Texts are
// code page 936.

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
  int dn;
  float diameter;   // m
  double headLoss;  // m
  double gradient;  // m/km
  double velocity;  // m/s
  bool meets;       // within the allowed head loss
};

struct SizingSheet {
  SizingSection section;  // L, n, Q and the allowed h
  std::string series;     // the series, with its standard and edition where it has one
  std::vector<SizingSheetRow> rows;
  std::optional<int> chosenDn;  // the size selected in the table
  std::string smallestDiameter;  // the exact smallest D as the window shows it (or why there is none)
};

// One section of the hydraulic table, as the table computed it.
struct TableSheetRow {
  std::string name;
  double length;    // L, m
  double manningN;  // n
  float diameter;   // D, m
  double flowRate;  // Q, L/s
  double velocity;  // v, m/s
  double headLoss;  // h, m
};

struct TableSheet {
  std::string formula;  // the formula the rows were computed with, as the sheet should show it; empty for the calculator's
  std::vector<TableSheetRow> rows;
  double sumHeadLoss;     // Σh, m
  double localShare;      // local losses as a share of Σh
  double localHeadLoss;   // m
  double startElevation;  // m
  double endElevation;    // m
  double residualHead;    // m, at the end
  double requiredHead;    // H, m, at the start
};

using SheetBody = std::variant<SectionSheet, SizingSheet, TableSheet>;

struct CalculationSheet {
  SheetTitle title;
  SheetBody body;
};
