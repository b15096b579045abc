#include "ui/SizingDlg.h"

#include "base/ChineseCatalogue.h"
#include "calc/ComputePressureDrop.h"
#include "calc/FlowVelocityAndGradient.h"
#include "calc/Formula.h"
#include "calc/PipeSizing.h"
#include "calc/SmallestStandardSize.h"
#include "calc/SolveDiameter.h"
#include "catalogue/ReadPipeCatalogue.h"
#include "form/FormatFieldNumber.h"
#include "platform/CDC.h"
#include "platform/CDataExchange.h"
#include "platform/CString.h"
#include "platform/CWinApp.h"
#include "platform/CommandIds.h"
#include "platform/Cp936.h"
#include "platform/DialogHost.h"
#include "platform/ProgramNames.h"
#include "res/ResourceIds.h"
#include "res/StandardSizes.h"
#include "ui/FormulaNames.h"
#include "ui/LoadedString.h"
#include "ui/SheetCommands.h"

#include <cstddef>
#include <iterator>
#include <span>
#include <string>

namespace {

// The table's columns: heading, alignment and width in dialog units. The
// nominal series has today's columns; a real series its sizes' dimensions.
struct SizeColumn {
  UINT heading;
  int format;
  int width;
};
constexpr SizeColumn kSizeColumns[] = {
    {IDS_SIZE_COLUMN_DN, LVCFMT_RIGHT, 35},         {IDS_SIZE_COLUMN_DIAMETER, LVCFMT_RIGHT, 50},
    {IDS_SIZE_COLUMN_HEAD_LOSS, LVCFMT_RIGHT, 100}, {IDS_SIZE_COLUMN_GRADIENT, LVCFMT_RIGHT, 100},
    {IDS_SIZE_COLUMN_VELOCITY, LVCFMT_RIGHT, 100},  {IDS_SIZE_COLUMN_LIMIT, LVCFMT_LEFT, 40},
};
constexpr SizeColumn kSeriesColumns[] = {
    {IDS_SIZE_COLUMN_NOMINAL, LVCFMT_RIGHT, 45},  {IDS_SIZE_COLUMN_OUTSIDE_WALL, LVCFMT_RIGHT, 70},
    {IDS_SIZE_COLUMN_INNER, LVCFMT_RIGHT, 45},    {IDS_SIZE_COLUMN_HEAD_LOSS, LVCFMT_RIGHT, 72},
    {IDS_SIZE_COLUMN_GRADIENT, LVCFMT_RIGHT, 72}, {IDS_SIZE_COLUMN_VELOCITY, LVCFMT_RIGHT, 72},
    {IDS_SIZE_COLUMN_VERDICT, LVCFMT_LEFT, 45},
};
constexpr int kMostColumns = 7;

// Where the window keeps the series between runs.
constexpr const char* kProfileSection = "Sizing";
constexpr const char* kProfileSeries = "Series";
constexpr const char* kNominalSeries = "nominal";

// Numbers as the calculator's fields write them: D at 6 digits, the rest at 15.
std::string Written(double value, int precision) { return std::string(FormatFieldNumber(value, precision).view()); }

// What the smallest-diameter field says when there is no diameter to show.
UINT FailureText(SolveFailure failure) {
  switch (failure) {
    case SolveFailure::kNoStandardSizeMeets: return IDS_NO_STANDARD_SIZE_MEETS;
    case SolveFailure::kNoValueMeets: return IDS_NO_DIAMETER_MEETS;
    case SolveFailure::kEveryValueMeets: return IDS_EVERY_DIAMETER_MEETS;
    case SolveFailure::kNegativeInput: return IDS_NEGATIVE_SECTION;
    case SolveFailure::kNegativeLimit: return IDS_NEGATIVE_LIMIT;
    // Shares the general text below, which also serves a value outside the enumerators.
    case SolveFailure::kNotAFieldValue: break;
  }
  return IDS_SECTION_NOT_SOLVABLE;
}

UINT VerdictText(SizeVerdict verdict) {
  switch (verdict) {
    case SizeVerdict::kMeets: return IDS_SIZE_MEETS_LIMIT;
    case SizeVerdict::kVelocityLow: return IDS_VERDICT_VELOCITY_LOW;
    case SizeVerdict::kHeadLossExceeds: return IDS_VERDICT_HEAD_LOSS_EXCEEDS;
    case SizeVerdict::kVelocityExceeds: return IDS_VERDICT_VELOCITY_EXCEEDS;
    case SizeVerdict::kBothExceed: break;
  }
  return IDS_VERDICT_BOTH_EXCEED;
}

UINT UnmetText(UnmetLimit unmet) {
  switch (unmet) {
    case UnmetLimit::kVelocity: return IDS_NO_SIZE_MEETS_VELOCITY;
    case UnmetLimit::kHeadLossAndVelocity: return IDS_NO_SIZE_MEETS_BOTH;
    case UnmetLimit::kNone:
    case UnmetLimit::kHeadLoss: break;
  }
  return IDS_NO_STANDARD_SIZE_MEETS;
}

// A size's outside diameter and wall as its standard gives them, with the lining where it has one.
std::string OutsideAndWall(const PipeSize& size) {
  if (size.outside.empty()) return {};
  std::string text = size.outside + " × " + size.wall;
  if (!size.lining.empty()) text += "，" + Cp936ToUtf8(LoadedString(IDS_SIZE_LINING)) + " " + size.lining;
  return Utf8ToCp936(text);
}

// The section's formula as the sizing takes it (Darcy-Weisbach at the default water temperature).
FormulaChoice ChoiceOf(const SizingSection& section) { return FormulaChoice{section.formula}; }

PipeSizeCheck CheckSize(const PipeSeries& series, const PipeSize& size, const SizingSection& section,
                        const VelocityLimit& limit) {
  return CheckPipeSize(series, size, section.length, section.manningN, section.flowRate, section.headLossLimit, limit,
                       ChoiceOf(section));
}

PipeSizing SmallestSize(const PipeSeries& series, const SizingSection& section, const VelocityLimit& limit) {
  return SmallestPipeSize(series, section.length, section.manningN, section.flowRate, section.headLossLimit, limit,
                          ChoiceOf(section));
}

// Whether the solver refused the section itself: then no size has a verdict.
bool IsRefusal(SolveFailure failure) {
  return failure == SolveFailure::kNotAFieldValue || failure == SolveFailure::kNegativeInput ||
         failure == SolveFailure::kNegativeLimit;
}

}  // namespace

const PipeCatalogue& ProgramPipeCatalogue() {
  static const PipeCatalogue catalogue = ReadPipeCatalogue(AfxProgramPath(), {}, kStandardSizes);
  return catalogue;
}

CSizingDlg::CSizingDlg(std::optional<double> length, std::optional<double> manningN, std::optional<double> flowRate,
                       CWnd* pParent, const PipeCatalogue* catalogue)
    : CDialog(IDD_SIZING_DIALOG, pParent), m_pipeLength(length.value_or(0.0)), m_manningN(manningN.value_or(0.0)),
      m_flowRate(flowRate.value_or(0.0)), m_headLossLimit(0.0),
      m_catalogue(catalogue != nullptr ? *catalogue : ProgramPipeCatalogue()), m_givenLength(length),
      m_givenManningN(manningN), m_givenFlowRate(flowRate) {}

MESSAGE_MAP(CSizingDlg, CDialog, OnMessage(WM_COMMAND, BN_CLICKED, IDC_CHOOSE_SIZE, &CSizingDlg::OnChoose),
            OnMessage(WM_COMMAND, CBN_SELCHANGE, IDC_PIPE_SERIES, &CSizingDlg::OnSeriesChange),
            OnMessage(WM_COMMAND, CBN_SELCHANGE, IDC_FORMULA, &CSizingDlg::OnFormulaChange),
            OnMessage(WM_NOTIFY, LVN_ITEMCHANGED, IDC_SIZE_TABLE, &CSizingDlg::OnSizeTableItemChanged),
            OnMessage(WM_NOTIFY, NM_RETURN, IDC_SIZE_TABLE, &CSizingDlg::OnSizeTableReturn),
            OnMessage(WM_DRAWITEM, &CSizingDlg::OnDrawItem), OnMessage(WM_SYSCOMMAND, &CSizingDlg::OnSysCommand))

void CSizingDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_SIZING_LENGTH, m_pipeLength);
  DDX_Text(pDX, IDC_SIZING_MANNING_N, m_manningN);
  DDX_Text(pDX, IDC_SIZING_FLOW_RATE, m_flowRate);
  DDX_Text(pDX, IDC_HEAD_LOSS_LIMIT, m_headLossLimit);
  DDX_Control(pDX, IDC_PIPE_SERIES, m_seriesBox);
  DDX_Control(pDX, IDC_VELOCITY_RULE, m_velocityRuleBox);
  DDX_CBIndex(pDX, IDC_VELOCITY_RULE, m_velocityRule);
  DDX_Control(pDX, IDC_FORMULA, m_formulaBox);
  DDX_CBIndex(pDX, IDC_FORMULA, m_formula);
  // The maximum velocity: empty for none, read only for the rule that takes it.
  if (pDX->m_bSaveAndValidate) {
    CString text;
    GetDlgItemText(IDC_MAX_VELOCITY, text);
    if (m_velocityRule == 0 && std::string_view(text).empty()) {
      m_maxVelocity.reset();
    } else if (m_velocityRule == 0) {
      double maximum = 0.0;
      DDX_Text(pDX, IDC_MAX_VELOCITY, maximum);
      m_maxVelocity = maximum;
    }
  } else if (m_maxVelocity) {
    DDX_Text(pDX, IDC_MAX_VELOCITY, *m_maxVelocity);
  }
  DDX_Control(pDX, IDC_SIZE_TABLE, m_sizeTable);
  DDX_Control(pDX, IDC_HEAD_LOSS_CURVE, m_headLossCurve);
}

BOOL CSizingDlg::OnInitDialog() {
  CDialog::OnInitDialog();

  // What the calculator could not give, and the limit, start empty for the user to type.
  if (!m_givenLength) SetDlgItemText(IDC_SIZING_LENGTH, "");
  if (!m_givenManningN) SetDlgItemText(IDC_SIZING_MANNING_N, "");
  if (!m_givenFlowRate) SetDlgItemText(IDC_SIZING_FLOW_RATE, "");
  SetDlgItemText(IDC_HEAD_LOSS_LIMIT, "");

  for (const PipeSeries& series : m_catalogue.series) m_seriesBox.AddString(Utf8ToCp936(series.title));
  // The series chosen last time, while the catalogue still holds it; else the nominal one.
  const std::string remembered = AfxGetApp() != nullptr
                                     ? AfxGetApp()->GetProfileString(kProfileSection, kProfileSeries, kNominalSeries)
                                     : std::string(kNominalSeries);
  for (std::size_t i = 0; i < m_catalogue.series.size(); ++i)
    if (Utf8ToCp936(m_catalogue.series[i].name) == remembered) m_series = i;
  m_seriesBox.SetCurSel(static_cast<int>(m_series));
  m_velocityRuleBox.AddString(LoadedString(IDS_VELOCITY_RULE_MAXIMUM));
  m_velocityRuleBox.AddString(LoadedString(IDS_VELOCITY_RULE_BUILDING));
  m_velocityRuleBox.SetCurSel(m_velocityRule);
  SetDlgItemText(IDC_MAX_VELOCITY, "");
  for (const Formula formula : kFormulas) m_formulaBox.AddString(LoadedString(FormulaNameId(formula)));
  m_formulaBox.SetCurSel(m_formula);
  ApplySeriesFormula();
  ShowColumns();
  // A catalogue file refused: the first problem with its file and line, and how many there are.
  if (const std::vector<PipeCatalogue::FileProblem>& problems = m_catalogue.problems; !problems.empty()) {
    // In the interface's Chinese, from the batch tool's catalogue: one set of translations for both.
    const std::string line = CatalogueProblemLine(problems.front(), [](const char* english) {
      const char* chinese = BuiltInChineseCatalogue().Find(english);
      return std::string_view(chinese != nullptr ? chinese : english);
    });
    std::string note = LoadedString(IDS_CATALOGUE_FILE_REFUSED) + Utf8ToCp936(line);
    if (problems.size() > 1)
      note += "; " + std::to_string(problems.size()) + " " + LoadedString(IDS_CATALOGUE_PROBLEMS_IN_ALL);
    SetDlgItemText(IDC_SIZE_TABLE_NOTE, note);
  }

  // The calculation sheet of the sizing, printed or as a PDF.
  AppendSheetMenuItems(*this);
  // The series and velocity row comes first in the tab order; the section's fields are where one starts.
  if (DialogHost* host = GetHost(); host != nullptr) host->SetFocus(GetDlgItem(IDC_SIZING_LENGTH));
  return FALSE;
}

void CSizingDlg::OnChoose() {
  // Refused as Calculate refuses: the box, then the first bad field focused
  // with its text selected; the table keeps what it listed before.
  if (!UpdateData(TRUE)) return;
  UpdateData(FALSE);
  if (m_formula < 0 || static_cast<std::size_t>(m_formula) >= kFormulas.size()) m_formula = 0;
  m_listed = SizingSection{m_pipeLength, m_manningN, m_flowRate, m_headLossLimit,
                           kFormulas[static_cast<std::size_t>(m_formula)]};
  m_listedRule = m_velocityRule;
  m_listedMaxVelocity = m_velocityRule == 0 ? m_maxVelocity : std::nullopt;
  ListSizes();
}

void CSizingDlg::OnSeriesChange() {
  const int chosen = m_seriesBox.GetCurSel();
  if (chosen < 0 || static_cast<std::size_t>(chosen) >= m_catalogue.series.size()) return;
  m_series = static_cast<std::size_t>(chosen);
  // Remembered for the next run; a profile that cannot be written only forgets.
  if (CWinApp* app = AfxGetApp())
    app->WriteProfileString(kProfileSection, kProfileSeries, Utf8ToCp936(Series().name).c_str());
  ApplySeriesFormula();
  ShowColumns();
  // The section listed before, on the new series' sizes.
  if (m_listed) ListSizes();
  m_headLossCurve.Invalidate();
}

void CSizingDlg::OnFormulaChange() {
  const int chosen = m_formulaBox.GetCurSel();
  if (chosen < 0 || static_cast<std::size_t>(chosen) >= kFormulas.size()) return;
  m_formula = chosen;
  // The series' own coefficient for its own formula; any other stays for the user to type.
  const std::optional<Formula> own = FormulaNamed(Series().formula);
  if (own && *own == kFormulas[static_cast<std::size_t>(m_formula)] && !Series().coefficient.empty())
    SetDlgItemText(IDC_SIZING_MANNING_N, Series().coefficient);
  ShowCoefficientLabel();
}

void CSizingDlg::ApplySeriesFormula() {
  if (const std::optional<Formula> own = FormulaNamed(Series().formula)) {
    for (std::size_t i = 0; i < kFormulas.size(); ++i)
      if (kFormulas[i] == *own) m_formula = static_cast<int>(i);
    m_formulaBox.SetCurSel(m_formula);
    if (!Series().coefficient.empty()) SetDlgItemText(IDC_SIZING_MANNING_N, Series().coefficient);
  }
  ShowCoefficientLabel();
}

void CSizingDlg::ShowCoefficientLabel() {
  const Formula formula = kFormulas[static_cast<std::size_t>(m_formula)];
  UINT label = IDS_COEFFICIENT_N;
  if (InfoOf(formula).coefficient == CoefficientKind::kHazenWilliamsC) label = IDS_COEFFICIENT_C;
  if (InfoOf(formula).coefficient == CoefficientKind::kRoughnessMm) label = IDS_COEFFICIENT_ROUGHNESS;
  SetDlgItemText(IDC_COEFFICIENT_LABEL, LoadedString(label));
}

bool CSizingDlg::ListsTodaysTable() const {
  return Series().name == kNominalSeries && m_listedRule == 0 && !m_listedMaxVelocity &&
         m_listed->formula == Formula::kKorvale;
}

VelocityLimit CSizingDlg::Limit() const {
  VelocityLimit limit;
  if (m_listedRule == 1) {
    limit.kind = VelocityLimit::Kind::kBuildingSupply;
  } else if (m_listedMaxVelocity) {
    limit.kind = VelocityLimit::Kind::kMaximum;
    limit.maximum = *m_listedMaxVelocity;
  } else {
    // Without a velocity rule the head loss alone decides: no velocity is flagged either.
    limit.minimum = 0.0;
  }
  return limit;
}

void CSizingDlg::ShowColumns() {
  m_sizeTable.DeleteAllItems();
  for (int column = kMostColumns - 1; column >= 0; --column) m_sizeTable.DeleteColumn(column);
  const std::span<const SizeColumn> columns = Series().name == kNominalSeries
                                                  ? std::span<const SizeColumn>(kSizeColumns)
                                                  : std::span<const SizeColumn>(kSeriesColumns);
  int column = 0;
  for (const SizeColumn& c : columns) {
    CRect width{0, 0, c.width, 0};
    MapDialogRect(&width);
    m_sizeTable.InsertColumn(column++, LoadedString(c.heading), c.format, width.right);
  }
  SetDlgItemText(IDC_SIZE_TABLE_NOTE, "");
}

void CSizingDlg::ListSizes() {
  if (!m_listed) return;
  if (ListsTodaysTable()) ListStandardSizes(*m_listed);
  else ListSeriesSizes(*m_listed);
}

void CSizingDlg::ListSeriesSizes(const SizingSection& section) {
  m_sizeTable.DeleteAllItems();
  const PipeSeries& series = Series();
  const VelocityLimit limit = Limit();
  const PipeSizing sizing = SmallestSize(series, section, limit);
  const bool refused = !sizing && *sizing.failure != SolveFailure::kNoStandardSizeMeets;
  const bool nominal = series.name == kNominalSeries;
  for (std::size_t i = 0; i < series.sizes.size(); ++i) {
    const PipeSize& size = series.sizes[i];
    const PipeSizeCheck check = CheckSize(series, size, section, limit);
    const int row = m_sizeTable.InsertItem(static_cast<int>(i), std::to_string(size.nominal));
    int column = 1;
    if (nominal) {
      m_sizeTable.SetItemText(row, column++, Written(size.D, kSingleFieldPrecision));
    } else {
      m_sizeTable.SetItemText(row, column++, OutsideAndWall(size));
      m_sizeTable.SetItemText(row, column++, size.inner);
    }
    m_sizeTable.SetItemText(row, column++, Written(check.headLoss, kDoubleFieldPrecision));
    m_sizeTable.SetItemText(row, column++,
                            Written(HydraulicGradient(section.length, check.headLoss), kDoubleFieldPrecision));
    m_sizeTable.SetItemText(row, column++, Written(check.velocity, kDoubleFieldPrecision));
    if (!refused) m_sizeTable.SetItemText(row, column, LoadedString(VerdictText(check.verdict)));
  }
  if (sizing) m_sizeTable.SelectItem(static_cast<int>(sizing.index));

  // The exact smallest D keeps to the head loss alone, as the calculator's D field would take it,
  // by the section's formula.
  const Solved<float> exact =
      SolveDiameterWith(ChoiceOf(section), section.manningN, section.length, section.flowRate, section.headLossLimit);
  if (exact) SetDlgItemText(IDC_SMALLEST_DIAMETER, Written(exact.value, kSingleFieldPrecision));
  else SetDlgItemText(IDC_SMALLEST_DIAMETER, LoadedString(FailureText(*exact.failure)));
  UINT note = 0;
  if (!sizing) {
    if (!refused) note = UnmetText(sizing.unmet);
    else if (*sizing.failure == SolveFailure::kNegativeLimit && section.headLossLimit >= 0)
      note = IDS_NEGATIVE_VELOCITY;  // the limit is fine: the maximum velocity is what is negative
    else note = FailureText(*sizing.failure);
  }
  SetDlgItemText(IDC_SIZE_TABLE_NOTE, note != 0 ? LoadedString(note) : std::string());
  m_headLossCurve.Invalidate();
}

void CSizingDlg::ListStandardSizes(const SizingSection& section) {
  m_sizeTable.DeleteAllItems();
  const Solved<int> smallest =
      SmallestStandardSize(kStandardSizes, section.length, section.manningN, section.flowRate, section.headLossLimit);
  const Solved<float> exact = SolveDiameter(section.length, section.manningN, section.flowRate, section.headLossLimit);
  // A refused section has no verdicts: the note says why, once.
  const bool refused = !smallest && IsRefusal(*smallest.failure);
  const std::string meets = LoadedString(IDS_SIZE_MEETS_LIMIT);
  const std::string exceeds = LoadedString(IDS_SIZE_EXCEEDS_LIMIT);
  for (std::size_t i = 0; i < kStandardSizes.size(); ++i) {
    const int dn = kStandardSizes[i];
    const float diameter = StandardSizeDiameter(dn);
    const double headLoss = ComputePressureDrop(section.length, section.manningN, diameter, section.flowRate);
    const int row = m_sizeTable.InsertItem(static_cast<int>(i), std::to_string(dn));
    m_sizeTable.SetItemText(row, 1, Written(diameter, kSingleFieldPrecision));
    m_sizeTable.SetItemText(row, 2, Written(headLoss, kDoubleFieldPrecision));
    m_sizeTable.SetItemText(row, 3, Written(HydraulicGradient(section.length, headLoss), kDoubleFieldPrecision));
    m_sizeTable.SetItemText(row, 4, Written(FlowVelocity(diameter, section.flowRate), kDoubleFieldPrecision));
    if (!refused) m_sizeTable.SetItemText(row, 5, headLoss <= section.headLossLimit ? meets : exceeds);
  }

  if (smallest) {
    for (std::size_t i = 0; i < kStandardSizes.size(); ++i)
      if (kStandardSizes[i] == smallest.value) m_sizeTable.SelectItem(static_cast<int>(i));
  }
  // The exact smallest D whenever the solver gives one, also when no standard size reaches it.
  if (exact) SetDlgItemText(IDC_SMALLEST_DIAMETER, Written(exact.value, kSingleFieldPrecision));
  else SetDlgItemText(IDC_SMALLEST_DIAMETER, LoadedString(FailureText(*exact.failure)));
  SetDlgItemText(IDC_SIZE_TABLE_NOTE, smallest ? std::string() : LoadedString(FailureText(*smallest.failure)));
  // Also when the selection stayed where it was: the section changed.
  m_headLossCurve.Invalidate();
}

void CSizingDlg::OnSizeTableItemChanged(NMHDR* pNMHDR, LRESULT* pResult) {
  const auto* change = reinterpret_cast<NMLISTVIEW*>(pNMHDR);
  // The XOR keeps the bits that changed. Old state 1 (focused) to new 3 (focused and selected)
  // gives 2, LVIS_SELECTED, and redraws; 0 to 1 moves only the focus and does not.
  if (((change->uNewState ^ change->uOldState) & LVIS_SELECTED) != 0) m_headLossCurve.Invalidate();
  *pResult = 0;
}

void CSizingDlg::OnSizeTableReturn(NMHDR*, LRESULT* pResult) {
  // Enter on a row takes it, as OK does.
  OnOK();
  *pResult = 0;
}

void CSizingDlg::OnDrawItem(int nIDCtl, DRAWITEMSTRUCT* lpDrawItemStruct) {
  if (nIDCtl != IDC_HEAD_LOSS_CURVE) return;
  CDC dc(this, lpDrawItemStruct->hDC);
  const CRect& area = lpDrawItemStruct->rcItem;
  const int row = m_sizeTable.GetSelectedItem();
  const PipeSeries& series = Series();
  if (!m_listed) {
    DrawCurveNote(dc, area, IDS_CURVE_NOTHING_CHOSEN);
  } else if (row < 0 || static_cast<std::size_t>(row) >= series.sizes.size()) {
    DrawCurveNote(dc, area, IDS_CURVE_NO_SIZE_SELECTED);
  } else {
    const PipeSize& size = series.sizes[static_cast<std::size_t>(row)];
    const std::string name = series.name == kNominalSeries
                                 ? LoadedString(IDS_SIZE_COLUMN_DN) + " " + std::to_string(size.nominal)
                                 : Utf8ToCp936(series.sizePrefix) + " " + std::to_string(size.nominal);
    DrawHeadLossCurve(dc, area, *m_listed, size.D, name);
  }
}

void CSizingDlg::OnOK() {
  // The table is what the user chose from; the fields are read only by 选择.
  const int row = m_sizeTable.GetSelectedItem();
  if (row >= 0 && static_cast<std::size_t>(row) < Series().sizes.size())
    m_chosenDiameter = Series().sizes[static_cast<std::size_t>(row)].D;
  EndDialog(IDOK);
}

std::optional<SizingSheet> CSizingDlg::Sheet() {
  if (!m_listed) return std::nullopt;
  const SizingSection& section = *m_listed;
  const PipeSeries& series = Series();
  const bool nominal = series.name == kNominalSeries;
  SizingSheet sheet{};
  sheet.section = section;
  sheet.series = nominal ? LoadedString(IDS_SHEET_NOMINAL_SERIES)
                         : Utf8ToCp936(series.title + "，" + series.standard +
                                       (series.pressureClass.empty() ? "" : "，" + series.pressureClass));
  if (section.formula != Formula::kKorvale) {
    sheet.formula = LoadedString(FormulaNameId(section.formula));
    CString label;
    GetDlgItemText(IDC_COEFFICIENT_LABEL, label);
    sheet.coefficientLabel = std::string(std::string_view(label));
  }
  // The rows as the table lists them, verdicts included; a refused section has none.
  const VelocityLimit limit = Limit();
  const bool today = ListsTodaysTable();
  const PipeSizing sizing = SmallestSize(series, section, limit);
  const bool refused = !sizing && IsRefusal(*sizing.failure);
  for (const PipeSize& size : series.sizes) {
    const PipeSizeCheck check = CheckSize(series, size, section, limit);
    std::string verdict;
    if (!refused)
      verdict =
          today ? LoadedString(check.headLoss <= section.headLossLimit ? IDS_SIZE_MEETS_LIMIT : IDS_SIZE_EXCEEDS_LIMIT)
                : LoadedString(VerdictText(check.verdict));
    sheet.rows.push_back({std::to_string(size.nominal), size.D, check.headLoss,
                          HydraulicGradient(section.length, check.headLoss), check.velocity, verdict});
  }
  const int row = m_sizeTable.GetSelectedItem();
  if (row >= 0 && static_cast<std::size_t>(row) < series.sizes.size()) {
    sheet.chosen = static_cast<std::size_t>(row);
    const PipeSize& size = series.sizes[*sheet.chosen];
    sheet.chosenName = nominal ? LoadedString(IDS_SIZE_COLUMN_DN) + " " + std::to_string(size.nominal)
                               : Utf8ToCp936(series.sizePrefix) + " " + std::to_string(size.nominal);
  }
  CString smallest;
  GetDlgItemText(IDC_SMALLEST_DIAMETER, smallest);
  sheet.smallestDiameter = std::string(std::string_view(smallest));
  return sheet;
}

void CSizingDlg::OnSysCommand(UINT nID, LPARAM) {
  if ((nID & 0xFFF0) != IDM_PRINT_SHEET && (nID & 0xFFF0) != IDM_SAVE_SHEET_PDF) {
    Default();
    return;
  }
  // Nothing listed yet: the fields are read as 选择 reads them.
  if (!m_listed) OnChoose();
  if (const std::optional<SizingSheet> sheet = Sheet())
    RunCalculationSheet(this, *sheet, (nID & 0xFFF0) == IDM_PRINT_SHEET ? SheetOutput::Printer : SheetOutput::Pdf);
}
