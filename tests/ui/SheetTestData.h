#pragma once

// Sheets of each kind for the tests: the worked example, its sizing, and a table of `rows` sections.
#include "calc/ComputePressureDrop.h"
#include "calc/FlowVelocityAndGradient.h"
#include "form/FormatFieldNumber.h"
#include "platform/Cp936.h"
#include "res/StandardSizes.h"
#include "ui/SheetContent.h"

#include <string>

inline SheetTitle TestSheetTitle() { return {Utf8ToCp936("滨江路给水管网"), Utf8ToCp936("王工"), "2027-01-03"}; }

inline CalculationSheet WorkedExampleSheet() { return {TestSheetTitle(), SectionSheet{1000, 0.013, "0.5", 0.5f, 200}}; }

inline CalculationSheet WorkedExampleSizingSheet() {
  SizingSheet sizing{};
  sizing.section = {1000, 0.013, 200, 3};
  sizing.series = Utf8ToCp936("公称直径 DN 15 至 DN 2000，D = DN ÷ 1000 m");
  sizing.chosenName = "DN 500";
  sizing.smallestDiameter = "0.497069";
  for (const int dn : kStandardSizes) {
    const float d = static_cast<float>(dn) / 1000.0f;
    const double h = ComputePressureDrop(1000, 0.013, d, 200);
    if (dn == 500) sizing.chosen = sizing.rows.size();
    sizing.rows.push_back({std::to_string(dn), d, h, HydraulicGradient(1000, h), FlowVelocity(d, 200),
                           Utf8ToCp936(h <= 3 ? "满足" : "超出")});
  }
  return {TestSheetTitle(), sizing};
}

inline std::string Shown(double value, int precision = 15) {
  return std::string(FormatFieldNumber(value, precision).view());
}

// A run of `rows` sections as the table window would show it: its cells' texts.
inline CalculationSheet TableSheetOf(int rows) {
  TableSheet table{};
  double sum = 0;
  for (int i = 0; i < rows; ++i) {
    const double length = 100.0 + i, n = 0.013, flow = 20.0 + i % 7;
    const float diameter = 0.3f + 0.001f * static_cast<float>(i % 50);
    const double h = ComputePressureDrop(length, n, diameter, flow);
    sum += h;
    table.rows.push_back({Utf8ToCp936("管段") + std::to_string(i + 1), Shown(flow), Shown(diameter, 6), Shown(length),
                          Shown(n), Shown(static_cast<double>(diameter) * 1000, 6), Shown(FlowVelocity(diameter, flow)),
                          Shown(HydraulicGradient(length, h)), Shown(h), Shown(sum)});
  }
  const double local = sum * 0.1;
  table.totals = {Shown(sum), "10",    Shown(local), Shown(sum + local),
                  "12.5",     "18.25", "16",         Shown((18.25 - 12.5) + (sum + local) + 16)};
  return {TestSheetTitle(), table};
}
