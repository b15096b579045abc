// The sizing window's logic in memory: the fields it opens with, the table of
// standard sizes and the selection for the worked sizing example, the
// refusals, and what OK hands back.
#include "tests/ui/SizingFixture.h"

#include "res/StandardSizes.h"

#include <algorithm>
#include <ostream>

namespace {

constexpr int kFields[] = {IDC_SIZING_LENGTH, IDC_SIZING_MANNING_N, IDC_SIZING_FLOW_RATE, IDC_HEAD_LOSS_LIMIT};

int RowOf(int dn) {
  return static_cast<int>(std::find(kStandardSizes.begin(), kStandardSizes.end(), dn) - kStandardSizes.begin());
}

TEST_F(SizingTest, OpensWithTheGivenSectionTheLimitEmptyAndTheTableHeaded) {
  EXPECT_EQ(Text(IDC_SIZING_LENGTH), "1000");
  EXPECT_EQ(Text(IDC_SIZING_MANNING_N), "0.013");
  EXPECT_EQ(Text(IDC_SIZING_FLOW_RATE), "200");
  EXPECT_EQ(Text(IDC_HEAD_LOSS_LIMIT), "");
  EXPECT_EQ(Text(IDC_SMALLEST_DIAMETER), "");
  EXPECT_EQ(host.FocusId(), IDC_SIZING_LENGTH);
  std::vector<std::string> headings;
  for (const MemoryControlHost::Column& column : Table().columns) headings.push_back(Cp936ToUtf8(column.heading));
  EXPECT_EQ(headings, (std::vector<std::string>{"DN", "D（m）", "h（m）", "i（m/km）", "v（m/s）", "限值"}));
  EXPECT_TRUE(Table().rows.empty());
  EXPECT_TRUE(desktop.boxes.empty());
}

TEST_F(SizingTest, AFieldLeftOutStartsEmpty) {
  CSizingDlg partial(std::nullopt, 0.013, std::nullopt);
  MemoryControlHost partialHost{*FindDialogTemplate(IDD_SIZING_DIALOG)};
  partialHost.Open(partial);
  EXPECT_EQ(partialHost.Text(IDC_SIZING_LENGTH), "");
  EXPECT_EQ(partialHost.Text(IDC_SIZING_MANNING_N), "0.013");
  EXPECT_EQ(partialHost.Text(IDC_SIZING_FLOW_RATE), "");
}

TEST_F(SizingTest, TheWorkedExampleListsEverySizeAndSelectsDn500) {
  Choose("3");
  EXPECT_TRUE(desktop.boxes.empty());
  ASSERT_EQ(Table().rows.size(), kStandardSizes.size());
  // D 0.5 m: h as the calculator shows it, i per km of the 1000 m, v = 0.2 / (pi/4 * 0.25).
  EXPECT_EQ(Row(RowOf(500)),
            (std::vector<std::string>{"500", "0.5", "2.9073952879879", "2.9073952879879", "1.01859163578813", "满足"}));
  EXPECT_EQ(Row(0)[0], "15");
  EXPECT_EQ(Row(0)[1], "0.015");
  EXPECT_EQ(Row(RowOf(2000))[1], "2");
  // The sizes below 500 lose more than 3 m, those from 500 on keep within it.
  for (std::size_t i = 0; i < kStandardSizes.size(); ++i)
    EXPECT_EQ(Row(static_cast<int>(i))[5], kStandardSizes[i] < 500 ? "超出" : "满足") << "DN " << kStandardSizes[i];
  EXPECT_EQ(SelectedRow(), RowOf(500));
  EXPECT_EQ(Text(IDC_SMALLEST_DIAMETER), "0.497069");
}

TEST_F(SizingTest, ChoosingRewritesTheFieldsInTheCalculatorsForm) {
  host.Type(IDC_SIZING_LENGTH, "1000.0");
  host.Type(IDC_SIZING_FLOW_RATE, "2e2");
  Choose("3.00");
  EXPECT_EQ(Text(IDC_SIZING_LENGTH), "1000");
  EXPECT_EQ(Text(IDC_SIZING_FLOW_RATE), "200");
  EXPECT_EQ(Text(IDC_HEAD_LOSS_LIMIT), "3");
  EXPECT_EQ(SelectedRow(), RowOf(500));
}

// A refused field, as Calculate refuses one: one box, the first bad field in
// exchange order focused with its text selected, nothing listed.
struct Refusal {
  const char* name;
  const char* texts[4];  // L, n, Q, h
  int focused;
  friend void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }
};

class SizingRefusalTest : public SizingTest, public testing::WithParamInterface<Refusal> {};

TEST_P(SizingRefusalTest, IsTheCalculatorsRefusal) {
  for (int i = 0; i < 4; ++i) host.Type(kFields[i], Utf8ToCp936(GetParam().texts[i]));
  host.Click(IDC_CHOOSE_SIZE);
  ASSERT_EQ(desktop.boxes.size(), 1u);
  EXPECT_EQ(Cp936ToUtf8(desktop.boxes[0].text), "请键入一个数。");
  EXPECT_EQ(desktop.boxes[0].caption, "Korvale");
  EXPECT_EQ(host.FocusId(), GetParam().focused);
  EXPECT_TRUE(host.WholeTextSelected(GetParam().focused));
  EXPECT_TRUE(Table().rows.empty());
  EXPECT_EQ(Text(IDC_SMALLEST_DIAMETER), "");
  // The typed texts stay for the user to correct.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Text(kFields[i]), GetParam().texts[i]);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, SizingRefusalTest,
    testing::Values(Refusal{"BadLength", {"abc", "0.013", "200", "3"}, IDC_SIZING_LENGTH},
                    Refusal{"EmptyLimit", {"1000", "0.013", "200", ""}, IDC_HEAD_LOSS_LIMIT},
                    Refusal{"FullWidthFlow", {"1000", "0.013", "２００", "3"}, IDC_SIZING_FLOW_RATE},
                    Refusal{"TheFirstOfTwoInExchangeOrder", {"1000", "n", "200", "h"}, IDC_SIZING_MANNING_N}),
    [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

TEST_F(SizingTest, ARefusalLeavesTheEarlierTableAsItWas) {
  Choose("3");
  host.Type(IDC_HEAD_LOSS_LIMIT, "-");
  host.Click(IDC_CHOOSE_SIZE);
  EXPECT_EQ(desktop.boxes.size(), 1u);
  EXPECT_EQ(Table().rows.size(), kStandardSizes.size());
  EXPECT_EQ(SelectedRow(), RowOf(500));
  EXPECT_EQ(Text(IDC_SMALLEST_DIAMETER), "0.497069");
}

// Sections that no standard size meets, or that the solvers refuse: what the
// field and the table's note say, which row is selected and whether the rows
// have verdicts.
struct NoDiameter {
  const char* name;
  const char* texts[4];  // L, n, Q, h
  const char* says;      // in the smallest-diameter field
  const char* note;      // beside the table's heading
  int selectedDn;        // 0: none
  bool verdicts;
  friend void PrintTo(const NoDiameter& c, std::ostream* os) { *os << c.name; }
};

class SizingWithoutDiameterTest : public SizingTest, public testing::WithParamInterface<NoDiameter> {};

TEST_P(SizingWithoutDiameterTest, SaysWhyInTheFieldAndOnceForTheTable) {
  for (int i = 0; i < 4; ++i) host.Type(kFields[i], Utf8ToCp936(GetParam().texts[i]));
  host.Click(IDC_CHOOSE_SIZE);
  EXPECT_TRUE(desktop.boxes.empty());
  EXPECT_EQ(Table().rows.size(), kStandardSizes.size());
  EXPECT_EQ(Text(IDC_SMALLEST_DIAMETER), GetParam().says);
  EXPECT_EQ(Text(IDC_SIZE_TABLE_NOTE), GetParam().note);
  EXPECT_EQ(SelectedRow(), GetParam().selectedDn == 0 ? -1 : RowOf(GetParam().selectedDn));
  for (std::size_t i = 0; i < kStandardSizes.size(); ++i)
    EXPECT_EQ(Row(static_cast<int>(i))[5].empty(), !GetParam().verdicts) << "DN " << kStandardSizes[i];
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Sections, SizingWithoutDiameterTest,
    testing::Values(
        // DN 2000 loses about 1.8 mm here: the exact D lies past the largest size, and is shown.
        NoDiameter{"LimitBelowTheLargestSize", {"1000", "0.013", "200", "0.001"}, "2.23058",
                   "没有标准管径满足该限值。", 0, true},
        NoDiameter{"LimitFarBelowTheLargestSize", {"1000", "0.013", "200", "1e-5"}, "5.28983",
                   "没有标准管径满足该限值。", 0, true},
        NoDiameter{"NegativeLimit", {"1000", "0.013", "200", "-1"}, "允许水头损失不能为负。",
                   "允许水头损失不能为负。", 0, false},
        // Every size's head loss is below zero, yet none meets: the section is refused.
        NoDiameter{"NegativeLength", {"-1000", "0.013", "200", "3"}, "管长、曼宁系数和流量不能为负。",
                   "管长、曼宁系数和流量不能为负。", 0, false},
        NoDiameter{"NegativeFlow", {"1000", "0.013", "-200", "3"}, "管长、曼宁系数和流量不能为负。",
                   "管长、曼宁系数和流量不能为负。", 0, false},
        // No flow loses no head: every diameter keeps within, the smallest size is taken.
        NoDiameter{"NoFlow", {"1000", "0.013", "0", "3"}, "任何管径都满足该限值。", "", 15, true}),
    [](const testing::TestParamInfo<NoDiameter>& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(SizingTest, NoSizeMeetingTheLimitMarksEveryRowAsExceeding) {
  Choose("0.001");
  for (std::size_t i = 0; i < kStandardSizes.size(); ++i) EXPECT_EQ(Row(static_cast<int>(i))[5], "超出");
}

TEST_F(SizingTest, ASectionThatMeetsClearsTheNote) {
  Choose("0.001");
  Choose("3");
  EXPECT_EQ(Text(IDC_SIZE_TABLE_NOTE), "");
  EXPECT_EQ(Text(IDC_SMALLEST_DIAMETER), "0.497069");
}

TEST_F(SizingTest, ArrowsMoveTheSelectionAndOkHandsBackItsDiameter) {
  Choose("3");
  host.Focus(IDC_SIZE_TABLE);
  host.PressDown();
  EXPECT_EQ(SelectedRow(), RowOf(600));
  host.PressUp();
  host.PressUp();
  EXPECT_EQ(SelectedRow(), RowOf(450));
  host.Click(IDOK);
  EXPECT_EQ(host.EndResult(), IDOK);
  ASSERT_TRUE(dlg.m_chosenDiameter);
  EXPECT_EQ(*dlg.m_chosenDiameter, 0.45f);
}

TEST_F(SizingTest, EnterInAFieldChoosesAndEnterInTheTableTakesTheRow) {
  host.Type(IDC_HEAD_LOSS_LIMIT, "3");
  host.PressEnter();
  EXPECT_FALSE(host.EndResult());
  EXPECT_EQ(SelectedRow(), RowOf(500));
  host.ClickRow(IDC_SIZE_TABLE, RowOf(700));
  host.PressEnter();
  EXPECT_EQ(host.EndResult(), IDOK);
  EXPECT_EQ(*dlg.m_chosenDiameter, 0.7f);
}

TEST_F(SizingTest, OkWithNoSizeSelectedHandsBackNothing) {
  host.Click(IDOK);
  EXPECT_EQ(host.EndResult(), IDOK);
  EXPECT_FALSE(dlg.m_chosenDiameter);
  EXPECT_TRUE(desktop.boxes.empty());  // the empty limit is not read
}

TEST_F(SizingTest, EscapeCancelsAndHandsBackNothing) {
  Choose("3");
  host.PressEscape();
  EXPECT_EQ(host.EndResult(), IDCANCEL);
  EXPECT_FALSE(dlg.m_chosenDiameter);
}

TEST_F(SizingTest, F1AsksForTheSizingWindowsHelp) {
  host.PressF1();
  ASSERT_EQ(desktop.helpCalls.size(), 1u);
  EXPECT_EQ(desktop.helpCalls[0].data, 0x20000u + IDD_SIZING_DIALOG);
}

}  // namespace
