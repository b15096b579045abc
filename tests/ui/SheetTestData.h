#pragma once

// Sheets of each kind for the tests: the worked example, its sizing, and a table of `rows` sections.
#include "calc/ComputePressureDrop.h"
#include "calc/FlowVelocityAndGradient.h"
#include "form/FormatFieldNumber.h"
#include "platform/Cp936.h"
#include "res/StandardSizes.h"
#include "ui/SheetContent.h"

#include <string>

inline SheetTitle TestSheetTitle() {
  return {Utf8ToCp936("滨江路给水管网"), Utf8ToCp936("王工"), "2027-01-03"};
}

inline CalculationSheet WorkedExampleSheet() {
  return {TestSheetTitle(), SectionSheet{1000, 0.013, "0.5", 0.5f, 200}};
}

inline CalculationSheet WorkedExampleSizingSheet() {
  SizingSheet sizing{{1000, 0.013, 200, 3}, Utf8ToCp936("公称直径 DN 15 至 DN 2000，D = DN ÷ 1000 m"), {}, 500, "0.497069"};
  for (const int dn : kStandardSizes) {
    const float d = static_cast<float>(dn) / 1000.0f;
    const double h = ComputePressureDrop(1000, 0.013, d, 200);
    sizing.rows.push_back({dn, d, h, HydraulicGradient(1000, h), FlowVelocity(d, 200), h <= 3});
  }
  return {TestSheetTitle(), sizing};
}

inline CalculationSheet TableSheetOf(int rows) {
  TableSheet table{};
  for (int i = 0; i < rows; ++i) {
    TableSheetRow row{Utf8ToCp936("管段 ") + std::to_string(i + 1), 100.0 + i, 0.013, 0.3f + 0.001f * static_cast<float>(i % 50),
                      20.0 + i % 7, 0, 0};
    row.headLoss = ComputePressureDrop(row.length, row.manningN, row.diameter, row.flowRate);
    row.velocity = FlowVelocity(row.diameter, row.flowRate);
    table.sumHeadLoss += row.headLoss;
    table.rows.push_back(row);
  }
  table.localShare = 0.1;
  table.localHeadLoss = table.sumHeadLoss * table.localShare;
  table.startElevation = 12.5;
  table.endElevation = 18.25;
  table.residualHead = 16;
  table.requiredHead = table.sumHeadLoss + table.localHeadLoss + (table.endElevation - table.startElevation) + table.residualHead;
  return {TestSheetTitle(), table};
}
