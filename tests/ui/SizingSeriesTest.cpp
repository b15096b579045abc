// The sizing window on the shipped pipe series, in memory: the series box and
// what it remembers, each series' table on its real bores with the verdicts,
// the velocity rules, and the inner diameter OK hands back.
#include "tests/platform/FrameworkTest.h"

#include "calc/Formula.h"
#include "calc/FormulaSolvers.h"
#include "catalogue/ReadPipeCatalogue.h"
#include "form/FormatFieldNumber.h"
#include "platform/Cp936.h"
#include "platform/Resources.h"
#include "platform/memory/MemoryControlHost.h"
#include "res/ResourceIds.h"
#include "res/StandardSizes.h"
#include "ui/SizingDlg.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// The shipped files, as the program reads them from its folder.
const PipeCatalogue& ShippedCatalogue() {
  static const PipeCatalogue catalogue = [] {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(KORVALE_PIPES_FOLDER))
      if (entry.path().extension() == ".csv") files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    return ReadPipeCatalogueFiles(files, kStandardSizes);
  }();
  return catalogue;
}

int SeriesIndex(const char* name) {
  const std::vector<PipeSeries>& series = ShippedCatalogue().series;
  const auto at = std::find_if(series.begin(), series.end(), [&](const PipeSeries& s) { return s.name == name; });
  return at == series.end() ? -1 : static_cast<int>(at - series.begin());
}

class SizingSeriesTest : public FrameworkTest {
protected:
  SizingSeriesTest() { Open(); }

  void Open(const PipeCatalogue& catalogue = ShippedCatalogue(), double flowRate = 200.0) {
    // The window goes before the dialog it holds.
    host.reset();
    dlg = std::make_unique<CSizingDlg>(1000.0, 0.013, flowRate, nullptr, &catalogue);
    host = std::make_unique<MemoryControlHost>(*FindDialogTemplate(IDD_SIZING_DIALOG));
    app.m_pMainWnd = dlg.get();
    host->Open(*dlg);
  }
  ~SizingSeriesTest() override { app.m_pMainWnd = nullptr; }

  // As a user does: the box's list opened, the series clicked.
  void ChooseSeries(const char* name) {
    const int index = SeriesIndex(name);
    ASSERT_GE(index, 0) << name << " is not shipped";
    host->Focus(IDC_PIPE_SERIES);
    host->PressF4();
    host->ClickItem(IDC_PIPE_SERIES, index);
  }
  // The calculator's formula chosen over the one a series brings.
  void CalculatorFormula() {
    host->Focus(IDC_FORMULA);
    host->PressF4();
    host->ClickItem(IDC_FORMULA, 0);
  }
  void Section(const char* L, const char* n, const char* Q, const char* h) {
    host->Type(IDC_SIZING_LENGTH, L);
    host->Type(IDC_SIZING_MANNING_N, n);
    host->Type(IDC_SIZING_FLOW_RATE, Q);
    host->Type(IDC_HEAD_LOSS_LIMIT, h);
  }
  void Choose() { host->Click(IDC_CHOOSE_SIZE); }
  void BuildingBands() {
    host->Focus(IDC_VELOCITY_RULE);
    host->PressDown();
  }

  std::string Text(int id) { return Cp936ToUtf8(host->Text(id)); }
  const MemoryControlHost::Control& Table() { return *host->FindById(IDC_SIZE_TABLE); }
  std::vector<std::string> Headings() {
    std::vector<std::string> headings;
    for (const MemoryControlHost::Column& c : Table().columns) headings.push_back(Cp936ToUtf8(c.heading));
    return headings;
  }
  // The row of nominal size `nominal`, UTF-8; empty when there is none.
  std::vector<std::string> RowOf(int nominal) {
    for (const std::vector<std::string>& row : Table().rows)
      if (row.at(0) == std::to_string(nominal)) {
        std::vector<std::string> texts;
        for (const std::string& t : row) texts.push_back(Cp936ToUtf8(t));
        return texts;
      }
    return {};
  }
  std::string SelectedNominal() {
    const int row = Table().selectedRow;
    return row < 0 ? "(none)" : Table().rows.at(static_cast<std::size_t>(row)).at(0);
  }

  // A test's own catalogue, made before the window that lists it and gone after it.
  PipeCatalogue own = CatalogueWithNominalSeries(kStandardSizes);
  std::unique_ptr<CSizingDlg> dlg;
  std::unique_ptr<MemoryControlHost> host;  // after the dialog: it goes first
};

TEST_F(SizingSeriesTest, FirstStartShowsTheNominalSeriesNamedAsWhatItIs) {
  EXPECT_EQ(Text(IDC_PIPE_SERIES), "名义直径 DN/1000");
  const MemoryControlHost::Control& box = *host->FindById(IDC_PIPE_SERIES);
  ASSERT_EQ(box.items.size(), ShippedCatalogue().series.size());
  EXPECT_GE(box.items.size(), 7u);  // nominal and the six shipped series
  EXPECT_EQ(Headings(), (std::vector<std::string>{"DN", "D（m）", "h（m）", "i（m/km）", "v（m/s）", "限值"}));
  EXPECT_EQ(Text(IDC_VELOCITY_RULE), "最大流速（m/s）");
  EXPECT_EQ(Text(IDC_MAX_VELOCITY), "");
  EXPECT_EQ(host->FocusId(), IDC_SIZING_LENGTH);
}

TEST_F(SizingSeriesTest, ASeriesListsItsSizesOnTheirRealBores) {
  ChooseSeries("PE100 SDR17");
  CalculatorFormula();
  EXPECT_EQ(Text(IDC_PIPE_SERIES), "PE100 给水管 SDR17 PN1.0");
  EXPECT_EQ(Headings(), (std::vector<std::string>{"公称尺寸", "外径×壁厚（mm）", "d_j（mm）", "h（m）", "i（m/km）",
                                                  "v（m/s）", "判定"}));
  EXPECT_TRUE(Table().rows.empty());
  Section("1000", "0.013", "200", "3");
  Choose();
  EXPECT_TRUE(desktop.boxes.empty());
  EXPECT_EQ(Table().rows.size(),
            ShippedCatalogue().series[static_cast<std::size_t>(SeriesIndex("PE100 SDR17"))].sizes.size());
  // dn500's bore of 440.6 mm loses far more than DN 500's 0.5 m; dn560's
  // 493.6 mm still loses 3.1 m; dn630 (555.2 mm) is the first that keeps within.
  EXPECT_EQ(RowOf(500)[1], "500 × 29.7");
  EXPECT_EQ(RowOf(500)[2], "440.6");
  EXPECT_EQ(RowOf(500)[6], "h 超出");
  EXPECT_EQ(RowOf(560)[6], "h 超出");
  EXPECT_EQ(RowOf(630)[6], "满足");
  EXPECT_EQ(SelectedNominal(), "630");
  EXPECT_EQ(Text(IDC_SIZE_TABLE_NOTE), "");
  EXPECT_EQ(Text(IDC_SMALLEST_DIAMETER), "0.497069");  // the exact D keeps to the head loss alone
  host->Click(IDOK);
  ASSERT_TRUE(dlg->m_chosenDiameter);
  EXPECT_EQ(*dlg->m_chosenDiameter, 0.5552f);
}

TEST_F(SizingSeriesTest, ALinedPipeShowsItsLining) {
  ChooseSeries("ductile iron");
  Section("1000", "0.013", "200", "3");
  Choose();
  EXPECT_EQ(RowOf(300)[1], "326 × 6.2，衬 4.0");
  EXPECT_EQ(RowOf(300)[2], "305.6");
}

TEST_F(SizingSeriesTest, ChangingTheSeriesRelistsTheSectionAndIsRemembered) {
  Section("1000", "0.013", "200", "3");
  Choose();
  EXPECT_EQ(SelectedNominal(), "500");
  ChooseSeries("PE100 SDR11");
  EXPECT_FALSE(Table().rows.empty());
  EXPECT_NE(SelectedNominal(), "500");
  EXPECT_EQ(app.GetProfileString("Sizing", "Series"), "PE100 SDR11");
  // The next window opens on it.
  host->PressEscape();
  Open();
  EXPECT_EQ(Text(IDC_PIPE_SERIES), "PE100 给水管 SDR11 PN1.6");
  EXPECT_EQ(Headings().size(), 7u);
  ChooseSeries("nominal");
  EXPECT_EQ(app.GetProfileString("Sizing", "Series"), "nominal");
}

TEST_F(SizingSeriesTest, ASeriesNoLongerInTheCatalogueOpensOnTheNominalOne) {
  ASSERT_TRUE(app.WriteProfileString("Sizing", "Series", "a supplier's series since removed"));
  Open();
  EXPECT_EQ(Text(IDC_PIPE_SERIES), "名义直径 DN/1000");
}

TEST_F(SizingSeriesTest, TheBuildingBandsJudgeEachSizeByItsOwnBand) {
  ChooseSeries("PE100 SDR11");
  CalculatorFormula();
  BuildingBands();
  EXPECT_EQ(Text(IDC_VELOCITY_RULE), "建筑给水分段");
  Section("100", "0.009", "2", "5");
  Choose();
  // 2 L/s: dn50 (40.8 mm) runs at 1.53 m/s, over its band's 1.2, and loses too
  // much; dn63 at 0.96 m/s keeps under 1.5; dn90 at 0.47 m/s is slow.
  EXPECT_EQ(RowOf(50)[6], "h、v 超出");
  EXPECT_EQ(RowOf(63)[6], "满足");
  EXPECT_EQ(RowOf(90)[6], "v 偏低");
  EXPECT_EQ(SelectedNominal(), "63");
}

TEST_F(SizingSeriesTest, ATypedMaximumVelocityDecidesBesideTheHeadLoss) {
  ChooseSeries("PE100 SDR17");
  CalculatorFormula();
  Section("1000", "0.013", "200", "3");
  host->Type(IDC_MAX_VELOCITY, "0.9");
  Choose();
  // dn560 loses 3.1 m and runs at 1.05 m/s; dn630 at 0.83 m/s.
  EXPECT_EQ(RowOf(560)[6], "h、v 超出");
  EXPECT_EQ(RowOf(630)[6], "满足");
  EXPECT_EQ(SelectedNominal(), "630");
  // Within 10 m every size from dn560 on keeps its head loss, none its velocity.
  host->Type(IDC_MAX_VELOCITY, "0.8");
  host->Type(IDC_HEAD_LOSS_LIMIT, "10");
  Choose();
  EXPECT_EQ(RowOf(560)[6], "v 超出");
  EXPECT_EQ(RowOf(630)[6], "v 超出");
  EXPECT_EQ(SelectedNominal(), "(none)");
  EXPECT_EQ(Text(IDC_SIZE_TABLE_NOTE), "没有管径满足流速限值。");
  host->Type(IDC_HEAD_LOSS_LIMIT, "0.001");
  Choose();
  EXPECT_EQ(Text(IDC_SIZE_TABLE_NOTE), "没有管径同时满足水头损失和流速限值。");
}

TEST_F(SizingSeriesTest, TheNominalSeriesWithAVelocityRuleNamesTheLimitThatFails) {
  Section("1000", "0.013", "200", "3");
  host->Type(IDC_MAX_VELOCITY, "1");
  Choose();
  EXPECT_EQ(Headings().back(), "限值");
  EXPECT_EQ(RowOf(450)[5], "h、v 超出");
  EXPECT_EQ(RowOf(500)[5], "v 超出");  // 1.019 m/s
  EXPECT_EQ(RowOf(600)[5], "满足");
  EXPECT_EQ(SelectedNominal(), "600");
}

TEST_F(SizingSeriesTest, ANegativeMaximumVelocityIsRefusedOnceForTheTable) {
  ChooseSeries("PE100 SDR17");
  Section("1000", "0.013", "200", "3");
  host->Type(IDC_MAX_VELOCITY, "-1");
  Choose();
  EXPECT_TRUE(desktop.boxes.empty());
  EXPECT_EQ(Text(IDC_SIZE_TABLE_NOTE), "最大流速不能为负。");
  EXPECT_EQ(SelectedNominal(), "(none)");
  for (const std::vector<std::string>& row : Table().rows) EXPECT_EQ(row.at(6), "");
}

TEST_F(SizingSeriesTest, AMaximumVelocityThatIsNoNumberIsRefusedAsAFieldIs) {
  Section("1000", "0.013", "200", "3");
  host->Type(IDC_MAX_VELOCITY, "fast");
  Choose();
  ASSERT_EQ(desktop.boxes.size(), 1u);
  EXPECT_EQ(Cp936ToUtf8(desktop.boxes[0].text), "请键入一个数。");
  EXPECT_EQ(host->FocusId(), IDC_MAX_VELOCITY);
  EXPECT_TRUE(Table().rows.empty());
  // The bands take no typed maximum: the field is not read.
  BuildingBands();
  Choose();
  EXPECT_EQ(desktop.boxes.size(), 1u);
  EXPECT_FALSE(Table().rows.empty());
}

TEST_F(SizingSeriesTest, TheCurveNamesTheSizeAsItsSeriesDoes) {
  ChooseSeries("PE100 SDR17");
  CalculatorFormula();
  Section("1000", "0.013", "200", "3");
  Choose();
  ASSERT_TRUE(host->PaintControl(IDC_HEAD_LOSS_CURVE));
  const auto& drawn = host->Drawn();
  EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [](const MemoryControlHost::Shape& s) {
    return s.kind == MemoryControlHost::Shape::Kind::Text && s.text == "dn 630";
  }));
}

// The formula list: the coefficient's label follows it, and the table's head
// losses are that formula's on each size's bore.
TEST_F(SizingSeriesTest, AnotherFormulaSizesByItsOwnHeadLoss) {
  EXPECT_EQ(Text(IDC_FORMULA), "计算器公式（系数 10.67）");
  EXPECT_EQ(Text(IDC_COEFFICIENT_LABEL), "曼宁系数n");
  host->Focus(IDC_FORMULA);
  host->PressDown();
  EXPECT_EQ(Text(IDC_FORMULA), "海曾-威廉公式（室外管网）");
  EXPECT_EQ(Text(IDC_COEFFICIENT_LABEL), "海曾-威廉系数C");
  // The series brings the building code's formula and its C; the user's choice overrides it.
  ChooseSeries("PE100 SDR17");
  EXPECT_EQ(Text(IDC_FORMULA), "海曾-威廉公式（建筑给水）");
  EXPECT_EQ(Text(IDC_SIZING_MANNING_N), "140");
  host->Focus(IDC_FORMULA);
  host->PressUp();
  EXPECT_EQ(Text(IDC_FORMULA), "海曾-威廉公式（室外管网）");
  Section("1000", "130", "200", "3");
  Choose();
  ASSERT_TRUE(desktop.boxes.empty());
  const PipeSeries& series = ShippedCatalogue().series[static_cast<std::size_t>(SeriesIndex("PE100 SDR17"))];
  int first = -1;
  for (std::size_t i = 0; i < series.sizes.size(); ++i) {
    const double h = FormulaHeadLoss(Formula::kHazenWilliams, 130.0, 1000.0, series.sizes[i].D, 200.0);
    const std::vector<std::string> row = RowOf(series.sizes[i].nominal);
    EXPECT_EQ(row.at(3), std::string(FormatFieldNumber(h, 15).view())) << series.sizes[i].nominal;
    EXPECT_EQ(row.at(6), h <= 3.0 ? "满足" : "h 超出") << series.sizes[i].nominal;
    if (first < 0 && h <= 3.0) first = series.sizes[i].nominal;
  }
  EXPECT_EQ(SelectedNominal(), std::to_string(first));
  // The exact smallest D by the same formula, as its solver gives it.
  const Solved<float> exact = SolveDiameterWith(FormulaChoice{Formula::kHazenWilliams}, 130.0, 1000.0, 200.0, 3.0);
  ASSERT_TRUE(exact);
  EXPECT_EQ(Text(IDC_SMALLEST_DIAMETER), std::string(FormatFieldNumber(exact.value, 6).view()));
  EXPECT_LE(FormulaHeadLoss(Formula::kHazenWilliams, 130.0, 1000.0, exact.value, 200.0), 3.0);
  // Darcy-Weisbach takes the wall's roughness.
  host->Focus(IDC_FORMULA);
  host->PressDown();
  host->PressDown();
  host->PressDown();
  EXPECT_EQ(Text(IDC_COEFFICIENT_LABEL), "当量粗糙度（mm）");
}

TEST_F(SizingSeriesTest, ASeriesThatNamesItsFormulaBringsItAndItsCoefficient) {
  PipeCatalogue& catalogue = own;
  AddCatalogueFile(catalogue, "supplier.csv",
                   "name,supplier steel\ntitle,供应商钢管\nmaterial,steel\nstandard,GB/T 3091-2015\nsize,DN\n"
                   "formula,hazen-williams\ncoefficient,120\ncoefficient source,the supplier's sheet\n"
                   "source,the supplier's sheet\nnominal,outside,wall,lining,inner\n"
                   "100,114.3,4.5,,105.3\n150,168.3,5.0,,158.3\n");
  ASSERT_TRUE(catalogue.problems.empty()) << CatalogueProblemLine(catalogue.problems.front());
  Open(catalogue, 20.0);
  host->Focus(IDC_PIPE_SERIES);
  host->PressDown();
  EXPECT_EQ(Text(IDC_PIPE_SERIES), "供应商钢管");
  EXPECT_EQ(Text(IDC_FORMULA), "海曾-威廉公式（室外管网）");
  EXPECT_EQ(Text(IDC_SIZING_MANNING_N), "120");
  EXPECT_EQ(Text(IDC_COEFFICIENT_LABEL), "海曾-威廉系数C");
}

// A bad file of the user's is named with its line beside the table; the other series stay.
TEST_F(SizingSeriesTest, ARefusedCatalogueFileIsNamedWithItsLine) {
  PipeCatalogue& catalogue = own;
  AddCatalogueFile(catalogue, "mine.csv", "name,mine\nnominal,outside,wall,lining,inner\n100,114.3,4.5,,999\n");
  ASSERT_FALSE(catalogue.problems.empty());
  Open(catalogue);
  const std::string note = Text(IDC_SIZE_TABLE_NOTE);
  EXPECT_EQ(note.rfind("管材目录文件未读入：mine.csv", 0), 0u) << note;
  // The problem worded in the interface's Chinese, from the batch tool's catalogue, its values in place.
  EXPECT_EQ(note,
            "管材目录文件未读入：mine.csv 第 3 行：公称尺寸 100 的内径 999 不等于 114.3 - 2 x (4.5) = 105.3; 6 处问题");
  EXPECT_EQ(host->FindById(IDC_PIPE_SERIES)->items.size(), 1u);
  // The nominal series still sizes, and the note then says what it does.
  host->Type(IDC_HEAD_LOSS_LIMIT, "3");
  Choose();
  EXPECT_EQ(Table().rows.size(), kStandardSizes.size());
  EXPECT_EQ(Text(IDC_SIZE_TABLE_NOTE), "");
}

}  // namespace
