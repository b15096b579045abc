#include "ui/KorvaleDlg.h"

#include "calc/ComputePressureDrop.h"
#include "form/ParseFieldNumber.h"
#include "platform/CDataExchange.h"
#include "platform/CMenu.h"
#include "platform/CPaintDC.h"
#include "platform/CString.h"
#include "platform/CWinApp.h"
#include "res/ResourceIds.h"
#include "res/TableIds.h"
#include "ui/SheetCommands.h"
#include "ui/SizingDlg.h"
#include "ui/TableDlg.h"

#include <optional>

// ---------------------------------------------------------------------------
// The About box

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX) {}

MESSAGE_MAP(CAboutDlg, CDialog)

void CAboutDlg::DoDataExchange(CDataExchange* pDX) { CDialog::DoDataExchange(pDX); }

// ---------------------------------------------------------------------------
// The calculator window

namespace {

// A field's number as the exchange would read it, without storing it or
// telling the user: none for a text the field refuses.
std::optional<double> FieldValue(const CWnd& dlg, int id) {
  CString text;
  dlg.GetDlgItemText(id, text);
  return ParseFieldNumber(text);
}

}  // namespace

CKorvaleDlg::CKorvaleDlg(CWnd* pParent)
    : CDialog(IDD_MAIN_DIALOG, pParent), m_pipeDiameter(0.0f), m_pipeLength(0.0), m_manningN(0.0), m_flowRate(0.0),
      m_pressureDrop(0.0), m_hIcon(AfxGetApp()->LoadIcon(IDR_MAINFRAME)) {}

MESSAGE_MAP(CKorvaleDlg, CDialog, OnMessage(WM_SYSCOMMAND, &CKorvaleDlg::OnSysCommand),
            OnMessage(WM_PAINT, &CKorvaleDlg::OnPaint), OnMessage(WM_QUERYDRAGICON, &CKorvaleDlg::OnQueryDragIcon),
            OnMessage(WM_COMMAND, BN_CLICKED, IDC_CALCULATE, &CKorvaleDlg::OnCalculate))

void CKorvaleDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_PIPE_DIAMETER, m_pipeDiameter);
  DDX_Text(pDX, IDC_PIPE_LENGTH, m_pipeLength);
  DDX_Text(pDX, IDC_MANNING_N, m_manningN);
  DDX_Text(pDX, IDC_FLOW_RATE, m_flowRate);
  // The user cannot type into the result, so only ever write it: reading it back
  // would refuse a NaN or infinite result the user can do nothing about.
  if (!pDX->m_bSaveAndValidate) DDX_Text(pDX, IDC_PRESSURE_DROP, m_pressureDrop);
}

BOOL CKorvaleDlg::OnInitDialog() {
  CDialog::OnInitDialog();

  if (CMenu* pSysMenu = GetSystemMenu(FALSE)) {
    CString strAboutMenu;
    strAboutMenu.LoadString(IDS_ABOUTBOX);
    if (!strAboutMenu.IsEmpty()) {
      pSysMenu->AppendMenu(MF_SEPARATOR);
      pSysMenu->AppendMenu(MF_STRING, IDM_ABOUTBOX, strAboutMenu);
    }
    CString strSizingMenu;
    strSizingMenu.LoadString(IDS_SIZING);
    if (!strSizingMenu.IsEmpty()) pSysMenu->AppendMenu(MF_STRING, IDM_SIZING, strSizingMenu);
    CString strTableMenu;
    strTableMenu.LoadString(IDS_TABLE);
    if (!strTableMenu.IsEmpty()) pSysMenu->AppendMenu(MF_STRING, IDM_TABLE, strTableMenu);
    CString strPrintMenu, strPdfMenu;
    strPrintMenu.LoadString(IDS_PRINT_SHEET);
    strPdfMenu.LoadString(IDS_SAVE_SHEET_PDF);
    if (!strPrintMenu.IsEmpty()) pSysMenu->AppendMenu(MF_STRING, IDM_PRINT_SHEET, strPrintMenu);
    if (!strPdfMenu.IsEmpty()) pSysMenu->AppendMenu(MF_STRING, IDM_SAVE_SHEET_PDF, strPdfMenu);
  }

  SetIcon(m_hIcon, TRUE);
  SetIcon(m_hIcon, FALSE);
  return TRUE;
}

void CKorvaleDlg::OnSysCommand(UINT nID, LPARAM) {
  if ((nID & 0xFFF0) == IDM_ABOUTBOX) {
    CAboutDlg dlgAbout;
    dlgAbout.DoModal();
  } else if ((nID & 0xFFF0) == IDM_TABLE) {
    CTableDlg dlgTable;
    dlgTable.DoModal();
  } else if ((nID & 0xFFF0) == IDM_SIZING) {
    CSizingDlg dlgSizing(FieldValue(*this, IDC_PIPE_LENGTH), FieldValue(*this, IDC_MANNING_N),
                         FieldValue(*this, IDC_FLOW_RATE));
    if (dlgSizing.DoModal() == IDOK && dlgSizing.m_chosenDiameter) {
      m_pipeDiameter = *dlgSizing.m_chosenDiameter;
      // D's field alone, through the exchange: the others keep what the user typed.
      CDataExchange dx(this, FALSE);
      DDX_Text(&dx, IDC_PIPE_DIAMETER, m_pipeDiameter);
    }
  } else if ((nID & 0xFFF0) == IDM_PRINT_SHEET || (nID & 0xFFF0) == IDM_SAVE_SHEET_PDF) {
    // The section as Calculate reads it: a refused field is told and focused, and nothing prints.
    CString diameterText;
    GetDlgItemText(IDC_PIPE_DIAMETER, diameterText);
    if (!UpdateData(TRUE)) return;
    const SectionSheet section{m_pipeLength, m_manningN, std::string(std::string_view(diameterText)), m_pipeDiameter,
                               m_flowRate};
    RunCalculationSheet(this, section, (nID & 0xFFF0) == IDM_PRINT_SHEET ? SheetOutput::Printer : SheetOutput::Pdf);
  } else {
    Default();
  }
}

void CKorvaleDlg::OnPaint() {
  if (!IsIconic()) {
    Default();
    return;
  }
  CPaintDC dc(this);
  SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);

  const int cxIcon = GetSystemMetrics(SM_CXICON);
  const int cyIcon = GetSystemMetrics(SM_CYICON);
  CRect rect;
  GetClientRect(&rect);
  // Centred; the division truncates toward zero, so a negative odd offset rounds up.
  const int x = (rect.Width() - cxIcon + 1) / 2;
  const int y = (rect.Height() - cyIcon + 1) / 2;
  dc.DrawIcon(x, y, m_hIcon);
}

HCURSOR CKorvaleDlg::OnQueryDragIcon() { return m_hIcon; }

void CKorvaleDlg::OnCalculate() {
  UpdateData(TRUE);
  m_pressureDrop = ComputePressureDrop(m_pipeLength, m_manningN, m_pipeDiameter, m_flowRate);
  UpdateData(FALSE);
}
