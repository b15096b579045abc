// The run's model: what each row and the totals give, and every edit undone.
#include "ui/HydraulicRun.h"

#include "calc/Formula.h"
#include "calc/PipeCatalogue.h"
#include "form/FormatFieldNumber.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr std::size_t kBore = static_cast<std::size_t>(TableColumn::kBore);
constexpr std::size_t kVelocity = static_cast<std::size_t>(TableColumn::kVelocity);
constexpr std::size_t kGradient = static_cast<std::size_t>(TableColumn::kGradient);
constexpr std::size_t kFriction = static_cast<std::size_t>(TableColumn::kFriction);
constexpr std::size_t kSum = static_cast<std::size_t>(TableColumn::kFrictionSum);
constexpr std::size_t kFlow = static_cast<std::size_t>(TableColumn::kFlow);
constexpr std::size_t kPipe = static_cast<std::size_t>(TableColumn::kPipe);

// Five sections (管段编号, Q, D, L, n), and what korvale-batch --add v,i writes for them.
const std::vector<TypedRow> kFive = {
    {"1-2", "200", "0.5", "1000", "0.013"}, {"2-3", "150", "0.45", "800", "0.013"},
    {"3-4", "100", "0.4", "600", "0.013"},  {"4-5", "60", "0.3", "500", "0.013"},
    {"5-6", "30", "0.2", "400", "0.013"},
};
struct BatchRow {
  const char *h, *v, *i;
};
const BatchRow kBatch[] = {
    {"2.9073952879879", "1.01859163578813", "2.9073952879879"},
    {"2.29478157656745", "0.943140453476907", "2.86847697070931"},
    {"1.43356175475584", "0.795774691743543", "2.38926959125974"},
    {"1.99450847338617", "0.848826295698121", "3.98901694677235"},
    {"3.4670541396412", "0.954929630092251", "8.667635349103"},
};

HydraulicRun FiveSections() {
  HydraulicRun run;
  run.Replace(kFive, {"0", "0", "0", "0"});
  return run;
}

std::string Shown(double value) { return std::string(FormatFieldNumber(value, 15).view()); }

TEST(HydraulicRun, EachRowIsWhatTheBatchToolWritesForIt) {
  const HydraulicRun run = FiveSections();
  double sum = 0;
  for (std::size_t row = 0; row < 5; ++row) {
    SCOPED_TRACE(row);
    EXPECT_TRUE(run.Result(row).computed);
    EXPECT_EQ(run.CellText(row, kFriction), kBatch[row].h);
    EXPECT_EQ(run.CellText(row, kVelocity), kBatch[row].v);
    EXPECT_EQ(run.CellText(row, kGradient), kBatch[row].i);
    sum += run.Result(row).frictionLoss;
    EXPECT_EQ(run.CellText(row, kSum), Shown(sum));
  }
  EXPECT_EQ(run.CellText(0, kBore), "500");
  EXPECT_EQ(run.CellText(1, kBore), "450");
  EXPECT_EQ(run.RunTotals().frictionSum, "12.0973012323386");
}

TEST(HydraulicRun, TheBoreIsTheDiameterAsItsFieldHoldsItInMillimetres) {
  HydraulicRun run;
  run.Replace({{"a", "10", "0.3", "100", "0.013"}, {"b", "10", "0.1234567", "100", "0.013"}}, {"0", "0", "0", "0"});
  EXPECT_EQ(run.CellText(0, kBore), "300");      // 0.300000011920929 m as a single
  EXPECT_EQ(run.CellText(1, kBore), "123.457");  // six digits, as the D field shows them
}

TEST(HydraulicRun, TheHeadAtTheSourceIsTheRiseAndTheLossesAndTheResidualHead) {
  HydraulicRun run = FiveSections();
  run.SetParameter(RunParameter::kLocalShare, "20");
  run.SetParameter(RunParameter::kSourceLevel, "12.5");
  run.SetParameter(RunParameter::kEndLevel, "20");
  run.SetParameter(RunParameter::kResidualHead, "28");
  double sum = 0;
  for (std::size_t row = 0; row < 5; ++row) sum += run.Result(row).frictionLoss;
  const double local = sum * 20 / 100.0;
  const double total = sum + local;
  const HydraulicRun::Totals& totals = run.RunTotals();
  ASSERT_TRUE(totals.computed);
  EXPECT_EQ(totals.localLoss, Shown(local));
  EXPECT_EQ(totals.totalLoss, Shown(total));
  EXPECT_EQ(totals.sourceHead, Shown((20.0 - 12.5) + total + 28.0));
  EXPECT_EQ(totals.sourceHead, "50.0167614788063");
}

TEST(HydraulicRun, ARefusedTextStaysAsTypedAndStopsTheSumsFromItsRowOn) {
  HydraulicRun run = FiveSections();
  run.SetCell(2, kFlow, "1OO");
  EXPECT_EQ(run.CellText(2, kFlow), "1OO");
  EXPECT_TRUE(run.Result(2).refused[kFlow]);
  EXPECT_FALSE(run.Result(2).computed);
  EXPECT_EQ(run.CellText(2, kFriction), "");
  EXPECT_EQ(run.CellText(1, kSum), "5.20217686455535");  // above it, as before
  EXPECT_EQ(run.CellText(3, kSum), "");                  // below it, unknown
  EXPECT_EQ(run.CellText(3, kFriction), kBatch[3].h);    // its own loss still known
  EXPECT_FALSE(run.RunTotals().computed);
  EXPECT_EQ(run.RunTotals().frictionSum, "");
  // An empty cell is not yet typed: not marked, but the row waits for it.
  run.SetCell(2, kFlow, "");
  EXPECT_FALSE(run.Result(2).refused[kFlow]);
  EXPECT_FALSE(run.Result(2).computed);
}

TEST(HydraulicRun, ARefusedParameterLeavesTheTotalsThatNeedItEmpty) {
  HydraulicRun run = FiveSections();
  run.SetParameter(RunParameter::kEndLevel, "二十");
  EXPECT_TRUE(run.RunTotals().refused[static_cast<std::size_t>(RunParameter::kEndLevel)]);
  EXPECT_EQ(run.RunTotals().frictionSum, "12.0973012323386");
  EXPECT_EQ(run.RunTotals().sourceHead, "");
}

TEST(HydraulicRun, BlankRowsAreSkippedBySums) {
  HydraulicRun run = FiveSections();
  run.InsertRows(1, 2);
  EXPECT_EQ(run.RowCount(), 7u);
  EXPECT_EQ(run.CellText(1, kSum), "");
  EXPECT_EQ(run.CellText(3, kSum), "5.20217686455535");
  EXPECT_TRUE(run.RunTotals().computed);
}

// Every kind of edit, undone and redone, gives back the table it found.
struct EditCase {
  const char* name;
  void (*edit)(HydraulicRun&);
};

std::vector<std::string> Texts(const HydraulicRun& run) {
  std::vector<std::string> texts;
  for (std::size_t row = 0; row < run.RowCount(); ++row)
    for (std::size_t c = 0; c < kTableColumns; ++c) texts.emplace_back(run.CellText(row, c));
  for (std::size_t p = 0; p < kRunParameters; ++p) texts.push_back(run.Parameter(static_cast<RunParameter>(p)));
  texts.push_back(run.RunTotals().sourceHead);
  return texts;
}

class HydraulicRunEdit : public testing::TestWithParam<EditCase> {};

TEST_P(HydraulicRunEdit, UndoAndRedoRestoreEveryCell) {
  HydraulicRun run = FiveSections();
  run.SetParameter(RunParameter::kLocalShare, "15");
  const std::vector<std::string> before = Texts(run);
  run.MarkSaved();
  GetParam().edit(run);
  const std::vector<std::string> after = Texts(run);
  ASSERT_NE(after, before);
  EXPECT_TRUE(run.Modified());
  run.Undo();
  EXPECT_EQ(Texts(run), before);
  EXPECT_FALSE(run.Modified());
  run.Redo();
  EXPECT_EQ(Texts(run), after);
  EXPECT_TRUE(run.Modified());
}

// clang-format off
const EditCase kEdits[] = {
    {"SetCell", [](HydraulicRun& run) { run.SetCell(1, kPipe, "0.35"); }},
    {"SetParameter", [](HydraulicRun& run) { run.SetParameter(RunParameter::kResidualHead, "28"); }},
    {"InsertRows", [](HydraulicRun& run) { run.InsertRows(0, 3); }},
    {"DeleteRows", [](HydraulicRun& run) { run.DeleteRows(1, 2); }},
    {"MoveRowDown", [](HydraulicRun& run) { run.MoveRow(0, 3); }},
    {"MoveRowUp", [](HydraulicRun& run) { run.MoveRow(4, 0); }},
    {"PasteInside", [](HydraulicRun& run) { run.PasteBlock(1, kFlow, {{"1", "0.1"}, {"2", "0.2"}}); }},
    {"PastePastTheEnd", [](HydraulicRun& run) { run.PasteBlock(4, 0, {{"x", "5"}, {"y", "6", "0.1", "10", "0.011"}}); }},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Edits, HydraulicRunEdit, testing::ValuesIn(kEdits),
                         [](const testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

TEST(HydraulicRun, TypingIntoAParameterIsOneStepOfUndo) {
  HydraulicRun run = FiveSections();
  run.SetParameter(RunParameter::kLocalShare, "1");
  run.SetParameter(RunParameter::kLocalShare, "15");
  run.SetCell(0, 0, "A");
  run.SetParameter(RunParameter::kLocalShare, "20");
  run.Undo();
  EXPECT_EQ(run.Parameter(RunParameter::kLocalShare), "15");
  run.Undo();
  run.Undo();
  EXPECT_EQ(run.Parameter(RunParameter::kLocalShare), "0");
  EXPECT_FALSE(run.CanUndo());
  EXPECT_FALSE(run.Modified());
}

TEST(HydraulicRun, ANewEditAfterUndoDropsTheRedoneStepsAndASavedStateBeyondThem) {
  HydraulicRun run = FiveSections();
  run.SetCell(0, 0, "A");
  run.MarkSaved();
  run.Undo();
  run.SetCell(0, 0, "B");
  EXPECT_FALSE(run.CanRedo());
  EXPECT_TRUE(run.Modified());
  run.Undo();
  EXPECT_TRUE(run.Modified());  // the saved "A" is gone for good
}

TEST(HydraulicRun, PlainDataHoldsWhatTheWindowShows) {
  const HydraulicRun run = FiveSections();
  const HydraulicTable table = run.Plain("run.csv");
  ASSERT_EQ(table.rows.size(), 5u);
  EXPECT_EQ(table.rows[4].section, "5-6");
  EXPECT_EQ(table.rows[4].frictionLoss, kBatch[4].h);
  EXPECT_EQ(table.rows[4].frictionSum, "12.0973012323386");
  EXPECT_EQ(table.totals.sourceHead, "12.0973012323386");
  EXPECT_EQ(table.totals.localShare, "0");
}

}  // namespace

namespace {

constexpr int kStandardSizesForTest[] = {100, 150};

const char kSeries[] =
    "name,PE100 SDR17\ntitle,PE100 给水管 SDR17 PN1.0\nmaterial,PE100\nstandard,GB/T 13663.2-2018\n"
    "class,SDR17\nsize,dn\nsource,a test's copy of three rows\nnominal,outside,wall,lining,inner\n"
    "32,32,2.3,,27.4\n110,110,6.6,,96.8\n160,160,9.5,,141.0\n";

PipeCatalogue TestCatalogue() {
  PipeCatalogue catalogue = CatalogueWithNominalSeries(kStandardSizesForTest);
  AddCatalogueFile(catalogue, "test.csv", kSeries);
  return catalogue;
}

TEST(HydraulicRunCatalogue, APipeCellNamesACatalogueSizeAndComputesWithItsBore) {
  const PipeCatalogue catalogue = TestCatalogue();
  ASSERT_TRUE(catalogue.problems.empty()) << CatalogueProblemLine(catalogue.problems.front());
  HydraulicRun run;
  run.SetCatalogue(&catalogue);
  run.Replace({{"a", "10", "PE100 SDR17 dn110", "500", "0.011"},
               {"b", "10", "0.0968", "500", "0.011"},
               {"c", "10", "PE100 SDR17 dn111", "500", "0.011"}},
              {"0", "0", "0", "0"});
  // The size's bore as its standard writes it, and the same loss as its D typed in metres.
  EXPECT_EQ(run.CellText(0, kBore), "96.8");
  EXPECT_EQ(run.Result(0).diameterText, "0.0968");
  EXPECT_EQ(run.CellText(0, kFriction), run.CellText(1, kFriction));
  // A name the catalogue does not have is refused, kept as typed.
  EXPECT_TRUE(run.Result(2).refused[kPipe]);
  EXPECT_EQ(run.CellText(2, kPipe), "PE100 SDR17 dn111");
}

TEST(HydraulicRunCatalogue, VelocitiesOutsideTheLimitsAreFlagged) {
  const PipeCatalogue catalogue = TestCatalogue();
  HydraulicRun run;
  run.SetCatalogue(&catalogue);
  // dn32 at 1 L/s: 1.7 m/s over its band's 1.2; dn160 at 5 L/s: 0.32 m/s under 0.6; dn110 at 10 L/s: 1.36 within 1.8.
  run.Replace({{"a", "1", "PE100 SDR17 dn32", "100", "0.011"},
               {"b", "5", "PE100 SDR17 dn160", "100", "0.011"},
               {"c", "10", "PE100 SDR17 dn110", "100", "0.011"},
               {"d", "100", "0.1", "100", "0.011"}},
              {"0", "0", "0", "0"});
  EXPECT_EQ(run.Result(0).velocityOutsideLimits, 1);
  EXPECT_EQ(run.Result(1).velocityOutsideLimits, -1);
  EXPECT_EQ(run.Result(2).velocityOutsideLimits, 0);
  EXPECT_EQ(run.Result(3).velocityOutsideLimits, 0);  // a typed D has no band: 12.7 m/s is not flagged high
  EXPECT_EQ(run.Plain("t").rows[0].velocityOutsideLimits, 1);
}

}  // namespace

namespace {

std::string FormulaLoss(Formula formula, double coefficient, double L, double D, double Q) {
  return Shown(FormulaHeadLoss(formula, coefficient, L, static_cast<float>(D), Q));
}

TEST(HydraulicRunFormula, ARowNamesItsFormulaAndTheNCellHoldsItsCoefficient) {
  HydraulicRun run;
  run.Replace({{"a", "200", "0.5", "1000", "130", "hazen-williams"},
               {"b", "200", "0.5", "1000", "0.013", "manning"},
               {"c", "200", "0.5", "1000", "0.26", "darcy-weisbach"},
               {"d", "200", "0.5", "1000", "0.013", ""}},
              {"0", "0", "0", "0", ""});
  EXPECT_EQ(run.CellText(0, kFriction), FormulaLoss(Formula::kHazenWilliams, 130, 1000, 0.5, 200));
  EXPECT_EQ(run.CellText(1, kFriction), FormulaLoss(Formula::kManning, 0.013, 1000, 0.5, 200));
  EXPECT_EQ(run.CellText(2, kFriction), FormulaLoss(Formula::kDarcyWeisbach, 0.26, 1000, 0.5, 200));
  EXPECT_EQ(run.CellText(3, kFriction), "2.9073952879879");  // none named: the calculator's
  EXPECT_NE(run.CellText(0, kFriction), run.CellText(3, kFriction));
  // v and i as for any row: the flow's velocity, the loss over the length.
  EXPECT_EQ(run.CellText(0, kVelocity), "1.01859163578813");
}

TEST(HydraulicRunFormula, TheRunsDefaultIsEveryRowsThatNamesNone) {
  HydraulicRun run;
  run.Replace({{"a", "200", "0.5", "1000", "0.013"}, {"b", "200", "0.5", "1000", "0.013", "korvale"}},
              {"0", "0", "0", "0", ""});
  run.SetParameter(RunParameter::kFormula, "manning");
  const std::string manning = FormulaLoss(Formula::kManning, 0.013, 1000, 0.5, 200);
  EXPECT_EQ(run.CellText(0, kFriction), manning);
  EXPECT_EQ(run.CellText(1, kFriction), "2.9073952879879");
  EXPECT_TRUE(run.RunTotals().computed);
  // Undone: every row back to the calculator's.
  run.Undo();
  EXPECT_EQ(run.CellText(0, kFriction), "2.9073952879879");
}

TEST(HydraulicRunFormula, AnUnknownFormulaIsRefusedAsTyped) {
  HydraulicRun run;
  run.Replace({{"a", "200", "0.5", "1000", "0.013", "colebrook"}, {"b", "200", "0.5", "1000", "0.013"}},
              {"0", "0", "0", "0", ""});
  constexpr std::size_t kFormulaCell = static_cast<std::size_t>(TableColumn::kFormula);
  EXPECT_TRUE(run.Result(0).refused[kFormulaCell]);
  EXPECT_EQ(run.CellText(0, kFormulaCell), "colebrook");
  EXPECT_EQ(run.CellText(0, kFriction), "");
  // A default no formula has: refused among the parameters, and the rows that would take it wait.
  run.SetParameter(RunParameter::kFormula, "hw");
  EXPECT_TRUE(run.RunTotals().refused[static_cast<std::size_t>(RunParameter::kFormula)]);
  EXPECT_FALSE(run.Result(1).computed);
  EXPECT_FALSE(run.Result(1).refused[kFormulaCell]);  // its own cell is empty, not wrong
}

}  // namespace

namespace {

TEST(HydraulicRunFormula, AnEmptyCoefficientTakesTheSeriesDefaultForItsFormula) {
  PipeCatalogue catalogue = CatalogueWithNominalSeries(kStandardSizesForTest);
  AddCatalogueFile(catalogue, "hw.csv",
                   "name,PE100 SDR17\ntitle,PE100 给水管\nmaterial,PE100\nstandard,GB/T 13663.2-2018\nclass,SDR17\n"
                   "size,dn\nformula,hazen-williams\ncoefficient,140\ncoefficient source,a test's value\n"
                   "source,a test's copy\nnominal,outside,wall,lining,inner\n110,110,6.6,,96.8\n");
  ASSERT_TRUE(catalogue.problems.empty()) << CatalogueProblemLine(catalogue.problems.front());
  HydraulicRun run;
  run.SetCatalogue(&catalogue);
  run.Replace({{"a", "10", "PE100 SDR17 dn110", "500", "", "hazen-williams"},
               {"b", "10", "PE100 SDR17 dn110", "500", "", "manning"}},
              {"0", "0", "0", "0", ""});
  EXPECT_EQ(run.CellText(0, kFriction), FormulaLoss(Formula::kHazenWilliams, 140, 500, 0.0968, 10));
  EXPECT_FALSE(run.Result(1).computed);  // the series gives no n for Manning's formula
}

}  // namespace
