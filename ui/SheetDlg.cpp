#include "ui/SheetDlg.h"

#include "platform/CDC.h"
#include "platform/CDataExchange.h"
#include "platform/CString.h"
#include "platform/CommandIds.h"
#include "platform/PaintContext.h"
#include "platform/ScaledPainting.h"
#include "res/ResourceIds.h"
#include "ui/SheetLayout.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {

// The preview lays the page out as a printer of this resolution would, then shows it at the control's size.
constexpr int kPreviewUnitsPerInch = 600;
constexpr int kPaperWidthUnits = 4961;  // 210 mm at 600 an inch

}  // namespace

CSheetDlg::CSheetDlg(CalculationSheet sheet, CWnd* pParent) : CDialog(IDD_SHEET, pParent), m_sheet(std::move(sheet)) {}

MESSAGE_MAP(CSheetDlg, CDialog, OnMessage(WM_COMMAND, BN_CLICKED, IDC_SHEET_PREVIOUS_PAGE, &CSheetDlg::OnPreviousPage),
            OnMessage(WM_COMMAND, BN_CLICKED, IDC_SHEET_NEXT_PAGE, &CSheetDlg::OnNextPage),
            OnMessage(WM_COMMAND, EN_CHANGE, IDC_SHEET_PROJECT, &CSheetDlg::OnTitleChange),
            OnMessage(WM_COMMAND, EN_CHANGE, IDC_SHEET_ENGINEER, &CSheetDlg::OnTitleChange),
            OnMessage(WM_DRAWITEM, &CSheetDlg::OnDrawItem))

void CSheetDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_SHEET_PREVIEW, m_preview);
}

BOOL CSheetDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // Each text set reads both fields back (OnTitleChange): the names first, then the fields.
  const SheetTitle remembered = m_sheet.title;
  SetDlgItemText(IDC_SHEET_PROJECT, remembered.project);
  SetDlgItemText(IDC_SHEET_ENGINEER, remembered.engineer);
  ShowPage(0);
  return TRUE;
}

void CSheetDlg::ReadTitle() {
  CString project, engineer;
  GetDlgItemText(IDC_SHEET_PROJECT, project);
  GetDlgItemText(IDC_SHEET_ENGINEER, engineer);
  m_sheet.title.project = std::string(std::string_view(project));
  m_sheet.title.engineer = std::string(std::string_view(engineer));
}

void CSheetDlg::ShowPage(int page) {
  ReadTitle();
  const SheetLayout layout(SheetPage::Paper(kPreviewUnitsPerInch), m_sheet);
  m_page = std::clamp(page, 0, layout.PageCount() - 1);
  SetDlgItemText(IDC_SHEET_PAGE_NUMBER, std::to_string(m_page + 1) + " / " + std::to_string(layout.PageCount()));
  m_preview.Invalidate();
}

void CSheetDlg::OnPreviousPage() { ShowPage(m_page - 1); }
void CSheetDlg::OnNextPage() { ShowPage(m_page + 1); }
// The preview shows the names as they are typed.
void CSheetDlg::OnTitleChange() { ShowPage(m_page); }

void CSheetDlg::OnOK() {
  ReadTitle();
  EndDialog(IDOK);
}

void CSheetDlg::OnDrawItem(int nIDCtl, DRAWITEMSTRUCT* lpDrawItemStruct) {
  if (nIDCtl != IDC_SHEET_PREVIEW) return;
  CDC dc(this, lpDrawItemStruct->hDC);
  PaintContext* context = dc.GetPaintContext();
  if (context == nullptr) return;
  const CRect& area = lpDrawItemStruct->rcItem;
  // The page at the control's width, from its top left.
  ScaledPainting scaled(*context, area.Width(), kPaperWidthUnits, {area.left, area.top});
  CDC page(&scaled);
  const SheetLayout layout(SheetPage::Paper(kPreviewUnitsPerInch), m_sheet);
  layout.DrawPage(page, m_page);
}
