#include "ui/SizingDlg.h"

#include "calc/ComputePressureDrop.h"
#include "calc/FlowVelocityAndGradient.h"
#include "calc/SmallestStandardSize.h"
#include "calc/SolveDiameter.h"
#include "form/FormatFieldNumber.h"
#include "platform/CDC.h"
#include "platform/CDataExchange.h"
#include "platform/CMenu.h"
#include "platform/CString.h"
#include "platform/CommandIds.h"
#include "platform/DialogHost.h"
#include "res/ResourceIds.h"
#include "res/StandardSizes.h"
#include "ui/LoadedString.h"
#include "ui/SheetCommands.h"

#include <cstddef>
#include <string>

namespace {

// The table's columns: heading, alignment and width in dialog units.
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
    case SolveFailure::kNotAFieldValue: break;
  }
  return IDS_SECTION_NOT_SOLVABLE;
}

// Whether the solver refused the section itself: then no size has a verdict.
bool IsRefusal(SolveFailure failure) {
  return failure == SolveFailure::kNotAFieldValue || failure == SolveFailure::kNegativeInput ||
         failure == SolveFailure::kNegativeLimit;
}

}  // namespace

CSizingDlg::CSizingDlg(std::optional<double> length, std::optional<double> manningN, std::optional<double> flowRate,
                       CWnd* pParent)
    : CDialog(IDD_SIZING_DIALOG, pParent),
      m_pipeLength(length.value_or(0.0)),
      m_manningN(manningN.value_or(0.0)),
      m_flowRate(flowRate.value_or(0.0)),
      m_headLossLimit(0.0),
      m_givenLength(length),
      m_givenManningN(manningN),
      m_givenFlowRate(flowRate) {}

MESSAGE_MAP(CSizingDlg, CDialog,
            OnMessage(WM_COMMAND, BN_CLICKED, IDC_CHOOSE_SIZE, &CSizingDlg::OnChoose),
            OnMessage(WM_NOTIFY, LVN_ITEMCHANGED, IDC_SIZE_TABLE, &CSizingDlg::OnSizeTableItemChanged),
            OnMessage(WM_NOTIFY, NM_RETURN, IDC_SIZE_TABLE, &CSizingDlg::OnSizeTableReturn),
            OnMessage(WM_DRAWITEM, &CSizingDlg::OnDrawItem),
            OnMessage(WM_SYSCOMMAND, &CSizingDlg::OnSysCommand))

void CSizingDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_SIZING_LENGTH, m_pipeLength);
  DDX_Text(pDX, IDC_SIZING_MANNING_N, m_manningN);
  DDX_Text(pDX, IDC_SIZING_FLOW_RATE, m_flowRate);
  DDX_Text(pDX, IDC_HEAD_LOSS_LIMIT, m_headLossLimit);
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

  int column = 0;
  for (const SizeColumn& c : kSizeColumns) {
    CRect width{0, 0, c.width, 0};
    MapDialogRect(&width);
    m_sizeTable.InsertColumn(column++, LoadedString(c.heading), c.format, width.right);
  }

  // The calculation sheet of the sizing, printed or as a PDF.
  if (CMenu* pSysMenu = GetSystemMenu(FALSE)) {
    CString strPrintMenu, strPdfMenu;
    strPrintMenu.LoadString(IDS_PRINT_SHEET);
    strPdfMenu.LoadString(IDS_SAVE_SHEET_PDF);
    if (!strPrintMenu.IsEmpty() && !strPdfMenu.IsEmpty()) {
      pSysMenu->AppendMenu(MF_SEPARATOR);
      pSysMenu->AppendMenu(MF_STRING, IDM_PRINT_SHEET, strPrintMenu);
      pSysMenu->AppendMenu(MF_STRING, IDM_SAVE_SHEET_PDF, strPdfMenu);
    }
  }
  // The series and velocity row comes first in the tab order; the section's fields are where one starts.
  if (DialogHost* host = GetHost(); host != nullptr) host->SetFocus(GetDlgItem(IDC_SIZING_LENGTH));
  return FALSE;
}

void CSizingDlg::OnChoose() {
  // Refused as Calculate refuses: the box, then the first bad field focused
  // with its text selected; the table keeps what it listed before.
  if (!UpdateData(TRUE)) return;
  UpdateData(FALSE);
  ListStandardSizes({m_pipeLength, m_manningN, m_flowRate, m_headLossLimit});
}

void CSizingDlg::ListStandardSizes(const SizingSection& section) {
  m_listed = section;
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
  if (exact)
    SetDlgItemText(IDC_SMALLEST_DIAMETER, Written(exact.value, kSingleFieldPrecision));
  else
    SetDlgItemText(IDC_SMALLEST_DIAMETER, LoadedString(FailureText(*exact.failure)));
  SetDlgItemText(IDC_SIZE_TABLE_NOTE, smallest ? std::string() : LoadedString(FailureText(*smallest.failure)));
  // Also when the selection stayed where it was: the section changed.
  m_headLossCurve.Invalidate();
}

void CSizingDlg::OnSizeTableItemChanged(NMHDR* pNMHDR, LRESULT* pResult) {
  const auto* change = reinterpret_cast<NMLISTVIEW*>(pNMHDR);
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
  if (!m_listed)
    DrawCurveNote(dc, area, IDS_CURVE_NOTHING_CHOSEN);
  else if (row < 0 || static_cast<std::size_t>(row) >= kStandardSizes.size())
    DrawCurveNote(dc, area, IDS_CURVE_NO_SIZE_SELECTED);
  else
    DrawHeadLossCurve(dc, area, *m_listed, kStandardSizes[static_cast<std::size_t>(row)]);
}

void CSizingDlg::OnOK() {
  // The table is what the user chose from; the fields are read only by 选择.
  const int row = m_sizeTable.GetSelectedItem();
  if (row >= 0 && static_cast<std::size_t>(row) < kStandardSizes.size())
    m_chosenDiameter = StandardSizeDiameter(kStandardSizes[static_cast<std::size_t>(row)]);
  EndDialog(IDOK);
}

std::optional<SizingSheet> CSizingDlg::Sheet() {
  if (!m_listed) return std::nullopt;
  const SizingSection& section = *m_listed;
  SizingSheet sheet{section, LoadedString(IDS_SHEET_NOMINAL_SERIES), {}, std::nullopt, {}};
  for (const int dn : kStandardSizes) {
    const float diameter = StandardSizeDiameter(dn);
    const double headLoss = ComputePressureDrop(section.length, section.manningN, diameter, section.flowRate);
    sheet.rows.push_back({dn, diameter, headLoss, HydraulicGradient(section.length, headLoss),
                          FlowVelocity(diameter, section.flowRate), headLoss <= section.headLossLimit});
  }
  const int row = m_sizeTable.GetSelectedItem();
  if (row >= 0 && static_cast<std::size_t>(row) < kStandardSizes.size())
    sheet.chosenDn = kStandardSizes[static_cast<std::size_t>(row)];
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
