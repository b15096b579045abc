// The calculation sheet as it reaches a printer in memory: the title block,
// the formula with its constant, the steps in the program's order with the
// calculator's texts, the sizing table and its curve, and a long table over
// pages with its heading on each and the page numbers counted.
#include "tests/ui/SheetTestData.h"

#include "platform/CPrintDC.h"
#include "platform/memory/MemoryPrintSystem.h"
#include "ui/SheetLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Utf8(const std::vector<std::string>& texts) {
  std::vector<std::string> out;
  for (const std::string& text : texts) out.push_back(Cp936ToUtf8(text));
  return out;
}

// Whether `wanted` appear in `texts` in this order, others between them.
::testing::AssertionResult InOrder(const std::vector<std::string>& texts, const std::vector<std::string>& wanted) {
  auto at = texts.begin();
  for (const std::string& text : wanted) {
    at = std::find(at, texts.end(), text);
    if (at == texts.end()) return ::testing::AssertionFailure() << "missing or out of order: " << text;
    ++at;
  }
  return ::testing::AssertionSuccess();
}

class CalculationSheetTest : public ::testing::Test {
protected:
  const MemoryDocument& Print(const CalculationSheet& sheet, int from = 1, int to = 1 << 30) {
    CPrintDC dc(printing.RunPrintDialog(nullptr, range));
    EXPECT_TRUE(PrintCalculationSheet(dc, sheet, from, to));
    return printing.documents.back();
  }
  MemoryPrintSystem printing;
  PrintRequest range;
};

TEST_F(CalculationSheetTest, TheWorkedExampleShowsEachStepAndTheCalculatorsResult) {
  const MemoryDocument& document = Print(WorkedExampleSheet());
  ASSERT_EQ(document.pages.size(), 1u);
  EXPECT_TRUE(document.ended);
  EXPECT_EQ(Cp936ToUtf8(document.title), "滨江路给水管网 管段水头损失计算书");
  EXPECT_EQ(Cp936ToUtf8(document.author), "王工");
  const std::vector<std::string> texts = Utf8(document.pages[0].Texts());
  // The running header and footer, then the body.
  // clang-format off
  EXPECT_TRUE(InOrder(texts, {"项目名称：滨江路给水管网", "管段水头损失计算书", "Korvale 计算", "第 1 页 共 1 页",
                              "日期：2027-01-03", "管段水头损失计算书",
                              "项目名称：滨江路给水管网", "设计人：王工", "日期：2027-01-03", "一、计算公式",
                              "h = 10.67 × n^2 × (Q^2 ÷ 10^6) × L ÷ D^5.333", "二、输入参数",
                              "管段长度 L（m）", "1000", "1000", "曼宁系数 n", "0.013", "0.013",
                              "管段直径 D（m）", "0.5", "0.5", "管段流量 Q（L/s）", "200", "200", "三、计算过程",
                              "t1 = 10.67 × n", "0.13871", "t2 = t1 × n", "0.00180323", "t3 = Q × Q", "40000",
                              "t4 = t3 ÷ 10^6", "0.04", "t5 = t2 × t4", "7.21292e-005", "t6 = t5 × L",
                              "0.0721292", "t7 = D^5.333", "h = t6 ÷ t7", "2.9073952879879", "四、计算结果",
                              "水头损失 h（m）", "2.9073952879879", "计算：王工", "校核：", "审核："}));
  // clang-format on
}

// Sections whose head loss is no ordinary number: the sheet shows the
// calculator's text for it, after the step that made it so.
TEST_F(CalculationSheetTest, AnExtremeSectionShowsTheCalculatorsTextForH) {
  struct Case {
    const char* what;
    SectionSheet section;
  };
  const Case cases[] = {
      {"a diameter of 0", {1000, 0.013, "0", 0.0f, 200}},
      {"no flow", {1000, 0.013, "0.5", 0.5f, 0}},
      {"a length past the largest double's reach", {1e308, 0.013, "0.01", 0.01f, 200}},
      {"a subnormal result", {1e-300, 0.013, "0.5", 0.5f, 1e-5}},
      {"a negative diameter", {1000, 0.013, "-0.5", -0.5f, 200}},
  };
  for (const Case& c : cases) {
    const MemoryDocument& document = Print({TestSheetTitle(), c.section});
    const std::string h = std::string(
        FormatFieldNumber(
            ComputePressureDrop(c.section.length, c.section.manningN, c.section.diameter, c.section.flowRate), 15)
            .view());
    EXPECT_TRUE(InOrder(Utf8(document.pages[0].Texts()), {"h = t6 ÷ t7", h, "水头损失 h（m）", h})) << c.what;
  }
}

TEST_F(CalculationSheetTest, ADiameterIsShownAsTypedAndAsHeldInSinglePrecision) {
  CalculationSheet sheet = WorkedExampleSheet();
  std::get<SectionSheet>(sheet.body).diameterTyped = "0.3";
  std::get<SectionSheet>(sheet.body).diameter = 0.3f;
  const std::vector<std::string> texts = Utf8(Print(sheet).pages[0].Texts());
  EXPECT_TRUE(InOrder(texts, {"管段直径 D（m）", "0.3", "0.300000011920928955078125"}));
}

TEST_F(CalculationSheetTest, TheSizingSheetListsEverySizeWithItsVerdictAndDrawsTheChosenCurve) {
  const CalculationSheet sheet = WorkedExampleSizingSheet();
  const MemoryDocument& document = Print(sheet);
  std::vector<std::string> texts;
  for (const MemoryPrintedPage& page : document.pages)
    for (const std::string& text : Utf8(page.Texts())) texts.push_back(text);
  const auto& sizing = std::get<SizingSheet>(sheet.body);
  std::vector<std::string> wanted = {"允许水头损失 h（m）", "3", "DN", "D（m）", "判定"};
  for (const SizingSheetRow& row : sizing.rows) {
    wanted.push_back(row.size);
    wanted.push_back(Cp936ToUtf8(row.verdict));
  }
  wanted.insert(wanted.end(), {"选用管径：", "DN 500", "0.497069", "四、选用管径的水头损失曲线", "DN 500"});
  EXPECT_TRUE(InOrder(texts, wanted));
  // The curve: the limit dashed, at the sheet's scale (600 units an inch against the window's 96).
  bool dashed = false;
  for (const MemoryPrintedPage& page : document.pages)
    for (const MemoryDrawing& drawing : page.drawings)
      dashed = dashed || (drawing.kind == MemoryDrawing::Kind::Line && drawing.pen.Style() == PS_DASH);
  EXPECT_TRUE(dashed);
}

TEST_F(CalculationSheetTest, ALongTableContinuesOverPagesWithItsHeadingOnEach) {
  const CalculationSheet sheet = TableSheetOf(200);
  const MemoryDocument& document = Print(sheet);
  ASSERT_GE(document.pages.size(), 4u);
  const std::string total = std::to_string(document.pages.size());
  int rowsSeen = 0;
  for (std::size_t p = 0; p < document.pages.size(); ++p) {
    const std::vector<std::string> texts = Utf8(document.pages[p].Texts());
    EXPECT_TRUE(InOrder(texts, {"第 " + std::to_string(p + 1) + " 页 共 " + total + " 页"})) << p;
    const auto isRow = [](const std::string& t) { return t.starts_with("管段") && t.size() > 6; };
    const bool hasRows = std::any_of(texts.begin(), texts.end(), isRow);
    if (hasRows) {
      EXPECT_TRUE(InOrder(texts, {"管段", "Q（L/s）", "管径", "L（m）", "n", "d_j（mm）", "v（m/s）", "i（m/km）",
                                  "h_f（m）", "∑h_f（m）"}))
          << p;
      // The heading before the page's first row.
      EXPECT_LT(std::find(texts.begin(), texts.end(), "∑h_f（m）") - texts.begin(),
                std::find_if(texts.begin(), texts.end(), isRow) - texts.begin())
          << p;
    }
    for (const std::string& text : texts) rowsSeen += isRow(text) ? 1 : 0;
  }
  EXPECT_EQ(rowsSeen, 200);
  std::vector<std::string> all;
  for (const MemoryPrintedPage& page : document.pages)
    for (const std::string& text : Utf8(page.Texts())) all.push_back(text);
  const auto& table = std::get<TableSheet>(sheet.body);
  const TableSheetRow& lastRow = table.rows.back();
  // clang-format off
  EXPECT_TRUE(InOrder(all, {"管段200", Cp936ToUtf8(lastRow.flow), Cp936ToUtf8(lastRow.pipe), Cp936ToUtf8(lastRow.frictionLoss),
                             Cp936ToUtf8(lastRow.frictionSum), "三、汇总", "沿程水头损失合计 ∑h_f（m）",
                             table.totals.frictionSum, "局部损失占沿程损失的百分数（%）", "10", "总水头损失（m）",
                             table.totals.totalLoss, "起点标高 z（m）", "12.5", "终点标高 z（m）", "18.25",
                             "终点所需水头（m）", "16", "起点所需水头 H（m）", table.totals.sourceHead}));
  // clang-format on
}

TEST_F(CalculationSheetTest, ACellTooLongForItsColumnIsDrawnSmallerNotOverItsNeighbour) {
  CalculationSheet sheet = TableSheetOf(1);
  std::get<TableSheet>(sheet.body).rows[0].bore = "300.000011920929";
  const MemoryDocument& document = Print(sheet);
  int rowHeight = 0, boreHeight = 0;
  for (const MemoryDrawing& drawing : document.pages[0].drawings) {
    if (drawing.kind != MemoryDrawing::Kind::Text) continue;
    if (Cp936ToUtf8(drawing.text) == "管段1") rowHeight = drawing.font.Height();
    if (drawing.text == "300.000011920929") boreHeight = drawing.font.Height();
  }
  ASSERT_GT(rowHeight, 0);
  EXPECT_GT(boreHeight, 0);
  EXPECT_LT(boreHeight, rowHeight);
}

TEST_F(CalculationSheetTest, APageRangePrintsOnlyThosePagesNumberedAsInTheWhole) {
  const MemoryDocument& document = Print(TableSheetOf(200), 2, 3);
  ASSERT_EQ(document.pages.size(), 2u);
  const std::vector<std::string> texts = Utf8(document.pages[0].Texts());
  EXPECT_TRUE(
      std::any_of(texts.begin(), texts.end(), [](const std::string& t) { return t.starts_with("第 2 页 共 "); }));
}

TEST_F(CalculationSheetTest, ARefusedPageAbandonsTheDocument) {
  CPrintDC dc(nullptr);
  EXPECT_FALSE(PrintCalculationSheet(dc, WorkedExampleSheet()));
  EXPECT_TRUE(printing.documents.empty());
}

}  // namespace
