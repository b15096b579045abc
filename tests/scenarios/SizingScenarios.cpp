// The sizing window as a user meets it from the calculator: opened from the
// system menu with the calculator's L, n and Q, the limit typed and Enter
// listing the sizes, a size chosen by the mouse and the arrows, and the
// chosen size back in the calculator's D; why no size is selected; Esc there
// leaves D as it was.
#include "tests/scenarios/ProgramScenarios.h"

#include "calc/ComputePressureDrop.h"
#include "form/FormatFieldNumber.h"
#include "platform/CommandIds.h"
#include "res/ResourceIds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Table = std::vector<std::vector<std::string>>;  // the headings, then the rows

// The row (0 the first below the headings) whose DN is `dn`; -1 for none.
int RowOf(const Table& table, const std::string& dn) {
  for (std::size_t row = 1; row < table.size(); ++row)
    if (!table[row].empty() && table[row][0] == dn) return static_cast<int>(row) - 1;
  return -1;
}

// The DN of the table's selected row, or what is selected instead.
std::string SelectedDn(UserWindow& sizing) {
  const Table table = sizing.ListShown(IDC_SIZE_TABLE);
  const int row = sizing.SelectedRow(IDC_SIZE_TABLE);
  if (row < 0 || static_cast<std::size_t>(row) + 1 >= table.size()) return "(none selected)";
  return table[static_cast<std::size_t>(row) + 1][0];
}

void TypeTheSizingExample(UserWindow& w) {
  w.Type(IDC_PIPE_LENGTH, "1000");
  w.Type(IDC_MANNING_N, "0.013");
  w.Type(IDC_PIPE_DIAMETER, "0.3");
  w.Type(IDC_FLOW_RATE, "200");
}

}  // namespace

std::vector<ProgramScenario> SizingScenarios() {
  return {
      {"TheSizingWindowTakesTheChosenSizeBackIntoD",
       [](CKorvaleDlg& d, UserWindow& w) {
         TypeTheSizingExample(w);
         bool chosen = false;
         EXPECT_TRUE(w.InDialogItOpens([&] { w.ChooseFromSystemMenu(IDM_SIZING); },
                                       [&](UserWindow& sizing) {
                                         EXPECT_EQ(sizing.Title(), "管径选择");
                                         EXPECT_FALSE(d.IsWindowEnabled());  // the calculator waits for it
                                         // The calculator's L, n and Q; no limit yet; the focus in L.
                                         EXPECT_EQ(sizing.Shown(IDC_SIZING_LENGTH), "1000");
                                         EXPECT_EQ(sizing.Shown(IDC_SIZING_MANNING_N), "0.013");
                                         EXPECT_EQ(sizing.Shown(IDC_SIZING_FLOW_RATE), "200");
                                         EXPECT_EQ(sizing.Shown(IDC_HEAD_LOSS_LIMIT), "");
                                         EXPECT_EQ(sizing.FocusId(), IDC_SIZING_LENGTH);

                                         // The limit typed; Enter in it is the default button, 选择.
                                         sizing.Type(IDC_HEAD_LOSS_LIMIT, "3");
                                         EXPECT_EQ(sizing.FocusId(), IDC_HEAD_LOSS_LIMIT);
                                         sizing.PressEnter();
                                         const Table table = sizing.ListShown(IDC_SIZE_TABLE);
                                         ASSERT_EQ(table.size(), 1u + 28u);
                                         const int selected = sizing.SelectedRow(IDC_SIZE_TABLE);
                                         ASSERT_GE(selected, 0);
                                         const std::vector<std::string>& smallest =
                                             table[static_cast<std::size_t>(selected) + 1];
                                         EXPECT_EQ(smallest[0], "500");
                                         EXPECT_EQ(smallest[2], kWorkedExampleHeadLoss);
                                         EXPECT_EQ(smallest[5], "满足");
                                         const int dn450 = RowOf(table, "450");
                                         ASSERT_GE(dn450, 0);
                                         EXPECT_EQ(table[static_cast<std::size_t>(dn450) + 1][5], "超出");
                                         EXPECT_EQ(sizing.Shown(IDC_SMALLEST_DIAMETER), "0.497069");

                                         // A click on DN 700, then the arrow to 800; Enter in the table takes it.
                                         const int dn700 = RowOf(table, "700");
                                         ASSERT_GE(dn700, 0);
                                         sizing.ClickRow(IDC_SIZE_TABLE, dn700);
                                         EXPECT_EQ(SelectedDn(sizing), "700");
                                         EXPECT_EQ(sizing.FocusId(), IDC_SIZE_TABLE);
                                         sizing.PressDown();
                                         EXPECT_EQ(SelectedDn(sizing), "800");
                                         chosen = true;
                                         sizing.PressEnter();
                                       }));
         EXPECT_TRUE(chosen);
         // Back in the calculator: D is the chosen size's, the rest as typed, no result yet.
         EXPECT_TRUE(d.IsWindowEnabled());
         EXPECT_EQ(w.Shown(IDC_PIPE_DIAMETER), "0.8");
         EXPECT_EQ(w.Shown(IDC_PIPE_LENGTH), "1000");
         EXPECT_EQ(w.Shown(IDC_PRESSURE_DROP), "0");
         w.Click(IDC_CALCULATE);
         EXPECT_EQ(w.Shown(IDC_PRESSURE_DROP),
                   std::string(FormatFieldNumber(ComputePressureDrop(1000, 0.013, 0.8f, 200), 15).view()));
         w.PressEscape();
       },
       IDCANCEL, [](const CKorvaleDlg& d) { EXPECT_EQ(d.m_pipeDiameter, 0.8f); }},
      {"NoStandardSizeMeetsATinyLimitAndARefusedSectionHasNoVerdicts",
       [](CKorvaleDlg&, UserWindow& w) {
         TypeTheSizingExample(w);
         EXPECT_TRUE(w.InDialogItOpens([&] { w.ChooseFromSystemMenu(IDM_SIZING); },
                                       [](UserWindow& sizing) {
                                         // The exact D past the largest size, and the note says why none is selected.
                                         sizing.Type(IDC_HEAD_LOSS_LIMIT, "1e-5");
                                         sizing.Click(IDC_CHOOSE_SIZE);
                                         EXPECT_EQ(sizing.Shown(IDC_SMALLEST_DIAMETER), "5.28983");
                                         EXPECT_EQ(sizing.Shown(IDC_SIZE_TABLE_NOTE), "没有标准管径满足该限值。");
                                         EXPECT_EQ(sizing.SelectedRow(IDC_SIZE_TABLE), -1);
                                         // A negative L: the sizes listed without verdicts.
                                         sizing.Type(IDC_SIZING_LENGTH, "-1000");
                                         sizing.Type(IDC_HEAD_LOSS_LIMIT, "3");
                                         sizing.PressEnter();
                                         EXPECT_EQ(sizing.Shown(IDC_SIZE_TABLE_NOTE), "管长、曼宁系数和流量不能为负。");
                                         const Table table = sizing.ListShown(IDC_SIZE_TABLE);
                                         ASSERT_EQ(table.size(), 1u + 28u);
                                         for (std::size_t row = 1; row < table.size(); ++row)
                                           EXPECT_EQ(table[row][5], "") << row;
                                         sizing.PressEscape();
                                       }));
         w.PressEscape();
       },
       IDCANCEL},
      {"EscInTheSizingWindowLeavesDAsItWas",
       [](CKorvaleDlg& d, UserWindow& w) {
         TypeTheSizingExample(w);
         EXPECT_TRUE(w.InDialogItOpens([&] { w.ChooseFromSystemMenu(IDM_SIZING); },
                                       [](UserWindow& sizing) {
                                         sizing.Type(IDC_HEAD_LOSS_LIMIT, "3");
                                         sizing.PressEnter();
                                         sizing.PressEscape();
                                       }));
         EXPECT_TRUE(d.IsWindowEnabled());
         EXPECT_EQ(w.Shown(IDC_PIPE_DIAMETER), "0.3");
         w.PressEscape();
       },
       IDCANCEL},
  };
}
