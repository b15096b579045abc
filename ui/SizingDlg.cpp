#include "ui/SizingDlg.h"

#include "calc/ComputePressureDrop.h"
#include "calc/FlowVelocityAndGradient.h"
#include "calc/SmallestStandardSize.h"
#include "calc/SolveDiameter.h"
#include "form/FormatFieldNumber.h"
#include "platform/CDC.h"
#include "platform/CDataExchange.h"
#include "platform/CommandIds.h"
#include "res/ResourceIds.h"
#include "res/StandardSizes.h"
#include "ui/LoadedString.h"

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
            OnMessage(WM_DRAWITEM, &CSizingDlg::OnDrawItem))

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
  return TRUE;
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
    m_sizeTable.SetItemText(row, 5, headLoss <= section.headLossLimit ? meets : exceeds);
  }

  const Solved<int> smallest =
      SmallestStandardSize(kStandardSizes, section.length, section.manningN, section.flowRate, section.headLossLimit);
  const Solved<float> exact = SolveDiameter(section.length, section.manningN, section.flowRate, section.headLossLimit);
  if (smallest) {
    for (std::size_t i = 0; i < kStandardSizes.size(); ++i)
      if (kStandardSizes[i] == smallest.value) m_sizeTable.SelectItem(static_cast<int>(i));
  }
  if (!smallest)
    SetDlgItemText(IDC_SMALLEST_DIAMETER, LoadedString(FailureText(*smallest.failure)));
  else if (!exact)
    SetDlgItemText(IDC_SMALLEST_DIAMETER, LoadedString(FailureText(*exact.failure)));
  else
    SetDlgItemText(IDC_SMALLEST_DIAMETER, Written(exact.value, kSingleFieldPrecision));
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
