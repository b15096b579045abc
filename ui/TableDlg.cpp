#include "ui/TableDlg.h"

#include "calc/Formula.h"
#include "catalogue/ReadPipeCatalogue.h"
#include "form/ParseFieldNumber.h"
#include "platform/CDataExchange.h"
#include "platform/CString.h"
#include "platform/CWinApp.h"
#include "platform/CommandIds.h"
#include "platform/Cp936.h"
#include "platform/DesktopExchange.h"
#include "platform/DialogHost.h"
#include "platform/GridNotices.h"
#include "platform/Messages.h"
#include "platform/ProgramNames.h"
#include "platform/Resources.h"
#include "res/ResourceIds.h"
#include "res/StandardSizes.h"
#include "res/TableIds.h"
#include "ui/LoadedString.h"
#include "ui/SheetCommands.h"
#include "ui/TableXlsx.h"

#include <algorithm>
#include <string>

namespace {

// The grid's columns: heading and width in dialog units; typed ones take typing.
struct GridColumn {
  UINT heading;
  int format;
  int width;
};
constexpr GridColumn kColumns[kTableColumns] = {
    {IDS_TABLE_COLUMN_SECTION, LVCFMT_LEFT, 48},
    {IDS_TABLE_COLUMN_FLOW, LVCFMT_RIGHT, 40},
    {IDS_TABLE_COLUMN_DIAMETER, LVCFMT_RIGHT, 72},
    {IDS_TABLE_COLUMN_LENGTH, LVCFMT_RIGHT, 40},
    {IDS_TABLE_COLUMN_MANNING_N, LVCFMT_RIGHT, 32},
    {IDS_TABLE_COLUMN_FORMULA, LVCFMT_LEFT, 52},
    {IDS_TABLE_COLUMN_BORE, LVCFMT_RIGHT, 40},
    // 15 significant digits, a point, an exponent at most: the calculator's longest texts.
    {IDS_TABLE_COLUMN_VELOCITY, LVCFMT_RIGHT, 76},
    {IDS_TABLE_COLUMN_GRADIENT, LVCFMT_RIGHT, 74},
    {IDS_TABLE_COLUMN_FRICTION, LVCFMT_RIGHT, 70},
    {IDS_TABLE_COLUMN_FRICTION_SUM, LVCFMT_RIGHT, 72},
};

constexpr int kParameterFields[kRunParameters] = {IDC_TABLE_LOCAL_SHARE, IDC_TABLE_SOURCE_LEVEL, IDC_TABLE_END_LEVEL,
                                                  IDC_TABLE_RESIDUAL_HEAD, IDC_TABLE_DEFAULT_FORMULA};

constexpr std::string_view kFilter = "CSV 表格 (UTF-8)|*.csv|所有文件|*";
constexpr std::string_view kSaveFilter = "CSV 表格 (UTF-8)|*.csv|Excel 工作簿|*.xlsx|所有文件|*";

bool NamesAWorkbook(std::string_view name) {
  if (name.size() < 5) return false;
  std::string end(name.substr(name.size() - 5));
  for (char& c : end) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return end == ".xlsx";
}

std::string HtmlEscaped(std::string_view utf8) {
  std::string out;
  for (const char c : utf8) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c; break;
    }
  }
  return out;
}

// A cell of a spreadsheet's tab-separated text, its quotes taken off.
std::string Unquoted(std::string_view cell) {
  if (cell.size() >= 2 && cell.front() == '"' && cell.back() == '"') {
    std::string out;
    for (std::size_t i = 1; i + 1 < cell.size(); ++i) {
      out += cell[i];
      if (cell[i] == '"' && i + 2 < cell.size() && cell[i + 1] == '"') ++i;
    }
    return out;
  }
  return std::string(cell);
}

}  // namespace

CTableDlg::CTableDlg(std::string fileName, CWnd* pParent)
    : CDialog(IDD_TABLE_DIALOG, pParent), m_catalogue(ReadPipeCatalogue(AfxProgramPath(), {}, kStandardSizes)),
      m_fileName(std::move(fileName)) {
  m_run.SetCatalogue(&m_catalogue);
}

MESSAGE_MAP(CTableDlg, CDialog, OnMessage(WM_SIZE, &CTableDlg::OnSize),
            OnMessage(WM_SYSCOMMAND, &CTableDlg::OnSysCommand),
            OnMessage(WM_NOTIFY, GN_ENDEDIT, IDC_TABLE_GRID, &CTableDlg::OnGridEndEdit),
            OnMessage(WM_NOTIFY, GN_KEYDOWN, IDC_TABLE_GRID, &CTableDlg::OnGridKeyDown),
            OnMessage(WM_NOTIFY, GN_SELCHANGED, IDC_TABLE_GRID, &CTableDlg::OnGridSelChanged),
            OnMessage(WM_COMMAND, BN_CLICKED, IDC_TABLE_INSERT_ROW, &CTableDlg::OnInsertRow),
            OnMessage(WM_COMMAND, BN_CLICKED, IDC_TABLE_DELETE_ROW, &CTableDlg::OnDeleteRows),
            OnMessage(WM_COMMAND, BN_CLICKED, IDC_TABLE_MOVE_UP, &CTableDlg::OnMoveUp),
            OnMessage(WM_COMMAND, BN_CLICKED, IDC_TABLE_MOVE_DOWN, &CTableDlg::OnMoveDown),
            OnMessage(WM_COMMAND, BN_CLICKED, IDC_TABLE_UNDO, &CTableDlg::OnUndo),
            OnMessage(WM_COMMAND, BN_CLICKED, IDC_TABLE_REDO, &CTableDlg::OnRedo),
            OnMessage(WM_COMMAND, BN_CLICKED, IDC_TABLE_COPY, &CTableDlg::OnCopy),
            OnMessage(WM_COMMAND, BN_CLICKED, IDC_TABLE_PASTE, &CTableDlg::OnPaste),
            OnMessage(WM_COMMAND, BN_CLICKED, IDC_TABLE_OPEN, &CTableDlg::OnOpen),
            OnMessage(WM_COMMAND, BN_CLICKED, IDC_TABLE_SAVE, &CTableDlg::OnSaveClicked),
            OnMessage(WM_COMMAND, BN_CLICKED, IDC_TABLE_SAVE_AS, &CTableDlg::OnSaveAsClicked),
            OnMessage(WM_COMMAND, EN_CHANGE, IDC_TABLE_LOCAL_SHARE, &CTableDlg::OnParameterChanged),
            OnMessage(WM_COMMAND, EN_CHANGE, IDC_TABLE_SOURCE_LEVEL, &CTableDlg::OnParameterChanged),
            OnMessage(WM_COMMAND, EN_CHANGE, IDC_TABLE_END_LEVEL, &CTableDlg::OnParameterChanged),
            OnMessage(WM_COMMAND, EN_CHANGE, IDC_TABLE_RESIDUAL_HEAD, &CTableDlg::OnParameterChanged),
            OnMessage(WM_COMMAND, EN_CHANGE, IDC_TABLE_DEFAULT_FORMULA, &CTableDlg::OnParameterChanged))

void CTableDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_TABLE_GRID, m_grid);
}

BOOL CTableDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // The table's calculation sheet, printed (Ctrl+P too) or as a PDF.
  AppendSheetMenuItems(*this);
  // Where the template puts each control, for the layout of a larger window.
  if (DialogHost* host = GetHost()) {
    m_templateClient = host->GetClientRect();
    if (const DialogTemplate* tmpl = FindDialogTemplate(IDD_TABLE_DIALOG)) {
      CRect client{0, 0, tmpl->cx, tmpl->cy};
      MapDialogRect(&client);
      m_templateClient = client;
      for (const DialogItemTemplate& item : tmpl->items)
        if (item.id != IDC_STATIC)
          if (HWND control = host->FindControl(item.id))
            m_templatePlaces.push_back({item.id, host->GetControlRect(control)});
    }
  }
  for (std::size_t c = 0; c < kTableColumns; ++c) {
    CRect width{0, 0, kColumns[c].width, 0};
    MapDialogRect(&width);
    m_grid.InsertColumn(static_cast<int>(c), LoadedString(kColumns[c].heading), kColumns[c].format, width.right,
                        !IsTyped(c));
  }
  // The pipe cell offers the catalogue's sizes by name; a diameter may be typed instead.
  m_grid.SetColumnChoices(static_cast<int>(TableColumn::kPipe), m_run.SizeNames());
  // The formula cell offers the formulas by the batch tool's names; empty is the run's default.
  std::vector<std::string> formulas;
  for (const Formula formula : kFormulas) formulas.emplace_back(InfoOf(formula).name);
  m_grid.SetColumnChoices(static_cast<int>(TableColumn::kFormula), std::move(formulas));
  if (!m_fileName.empty()) {
    const std::string name = m_fileName;
    m_fileName.clear();
    OpenFile(name);
  }
  ShowRowsFrom(0);
  ShowParameters();
  ShowTotals();
  ShowTitle();
  if (GetHost() != nullptr && GetHost()->FindControl(IDC_TABLE_STATUS) != nullptr &&
      GetHost()->GetText(GetHost()->FindControl(IDC_TABLE_STATUS)).empty())
    ShowStatus(IDS_TABLE_READY);
  m_grid.SetCurrentCell({0, 0});
  // The keyboard starts in the grid.
  if (DialogHost* host = GetHost()) host->SetFocus(host->FindControl(IDC_TABLE_GRID));
  return FALSE;
}

LRESULT CTableDlg::OnSize(WPARAM, LPARAM lParam) {
  // The grid takes what the window gains; what stands under it moves down
  // with the window's bottom, the close button with its right edge.
  DialogHost* host = GetHost();
  if (host == nullptr || m_templatePlaces.empty()) return 0;
  const int grow = std::max(0, static_cast<int>(LOWORD(static_cast<WPARAM>(lParam))) - m_templateClient.Width());
  const int drop = std::max(0, static_cast<int>(HIWORD(static_cast<WPARAM>(lParam))) - m_templateClient.Height());
  for (const auto& [id, place] : m_templatePlaces) {
    CRect moved = place;
    if (id == IDC_TABLE_GRID) {
      moved.right += grow;
      moved.bottom += drop;
    } else {
      moved.top += drop;
      moved.bottom += drop;
      if (id == IDCANCEL) {
        moved.left += grow;
        moved.right += grow;
      } else if (id == IDC_TABLE_STATUS) {
        moved.right += grow;
      }
    }
    host->MoveControl(host->FindControl(id), moved);
  }
  return 0;
}

HydraulicTable CTableDlg::Plain() const {
  const std::string name =
      m_fileName.empty() ? LoadedString(IDS_TABLE_UNTITLED) : Utf8ToCp936(m_fileName.substr(FileNameStart(m_fileName)));
  return m_run.Plain(name);
}

// -- What the window shows ---------------------------------------------------

void CTableDlg::ShowRowsFrom(std::size_t from) {
  // One empty row under the sections, for the next one to be typed.
  const auto rows = m_run.RowCount();
  m_grid.SetRowCount(static_cast<int>(rows + 1));
  for (std::size_t row = from; row <= rows; ++row) {
    const int r = static_cast<int>(row);
    for (std::size_t c = 0; c < kTableColumns; ++c) {
      const int column = static_cast<int>(c);
      if (row == rows) {
        m_grid.SetItemText(r, column, {});
        m_grid.SetItemMark(r, column, GridMark::kNone);
        continue;
      }
      m_grid.SetItemText(r, column, m_run.CellText(row, c));
      const HydraulicRun::RowResult& result = m_run.Result(row);
      GridMark mark = GridMark::kNone;
      if (IsTyped(c) && result.refused[c]) mark = GridMark::kRefused;
      else if (c == static_cast<std::size_t>(TableColumn::kVelocity) && result.velocityOutsideLimits != 0)
        mark = GridMark::kFlagged;
      m_grid.SetItemMark(r, column, mark);
    }
  }
}

void CTableDlg::ShowTotals() {
  const HydraulicRun::Totals& totals = m_run.RunTotals();
  SetDlgItemText(IDC_TABLE_FRICTION_SUM, totals.frictionSum);
  SetDlgItemText(IDC_TABLE_LOCAL_LOSS, totals.localLoss);
  SetDlgItemText(IDC_TABLE_TOTAL_LOSS, totals.totalLoss);
  SetDlgItemText(IDC_TABLE_SOURCE_HEAD, totals.sourceHead);
}

void CTableDlg::ShowParameters() {
  m_showing = true;
  for (std::size_t p = 0; p < kRunParameters; ++p) {
    const std::string& text = m_run.Parameter(static_cast<RunParameter>(p));
    DialogHost* host = GetHost();
    if (host == nullptr) break;
    HWND field = host->FindControl(kParameterFields[p]);
    if (host->GetText(field) != text) host->SetText(field, text);
  }
  m_showing = false;
}

void CTableDlg::ShowTitle() {
  DialogHost* host = GetHost();
  if (host == nullptr) return;
  std::string title = m_run.Modified() ? "*" : "";
  title +=
      m_fileName.empty() ? LoadedString(IDS_TABLE_UNTITLED) : Utf8ToCp936(m_fileName.substr(FileNameStart(m_fileName)));
  title += " - ";
  const DialogTemplate* tmpl = FindDialogTemplate(IDD_TABLE_DIALOG);
  title += Utf8ToCp936(tmpl != nullptr ? tmpl->caption : std::string_view());
  host->SetText(host->Handle(), title);
}

void CTableDlg::ShowStatusText(const std::string& text) { SetDlgItemText(IDC_TABLE_STATUS, text); }

void CTableDlg::ShowStatus(UINT id) { ShowStatusText(LoadedString(id)); }

void CTableDlg::StatusForCurrentCell() {
  // The current cell's refusal first; else the first refused cell of the
  // table, by its row, so a refusal never goes unsaid while it stands.
  const GridCell cell = m_grid.GetCurrentCell();
  if (cell.row >= 0 && static_cast<std::size_t>(cell.row) < m_run.RowCount()) {
    const auto row = static_cast<std::size_t>(cell.row);
    const HydraulicRun::RowResult& result = m_run.Result(row);
    if (cell.column >= 0 && IsTyped(static_cast<std::size_t>(cell.column)) &&
        result.refused[static_cast<std::size_t>(cell.column)]) {
      ShowStatus(IDP_NOT_A_NUMBER);
      return;
    }
  }
  for (std::size_t row = 0; row < m_run.RowCount(); ++row) {
    const auto& refused = m_run.Result(row).refused;
    if (std::any_of(refused.begin(), refused.end(), [](bool r) { return r; })) {
      std::string text = LoadedString(IDS_TABLE_REFUSED_IN_ROW);
      if (const std::size_t at = text.find("%1"); at != std::string::npos) text.replace(at, 2, std::to_string(row + 1));
      ShowStatusText(text);
      return;
    }
  }
  const HydraulicRun::Totals& totals = m_run.RunTotals();
  if (std::any_of(totals.refused.begin(), totals.refused.end(), [](bool refused) { return refused; }))
    ShowStatus(IDP_NOT_A_NUMBER);
  else if (cell.row >= 0 && static_cast<std::size_t>(cell.row) < m_run.RowCount() &&
           !m_run.Result(static_cast<std::size_t>(cell.row)).computed)
    ShowStatus(IDS_TABLE_ROW_NOT_COMPUTED);
  else if (cell.row >= 0 && static_cast<std::size_t>(cell.row) < m_run.RowCount() &&
           m_run.Result(static_cast<std::size_t>(cell.row)).velocityOutsideLimits != 0)
    ShowStatus(m_run.Result(static_cast<std::size_t>(cell.row)).velocityOutsideLimits < 0 ? IDS_TABLE_VELOCITY_LOW
                                                                                          : IDS_TABLE_VELOCITY_HIGH);
  else ShowStatus(IDS_TABLE_READY);
}

// -- Edits -------------------------------------------------------------------

void CTableDlg::OnGridEndEdit(NMHDR* pNMHDR, LRESULT* pResult) {
  const auto* edit = reinterpret_cast<const NMGRIDEDIT*>(pNMHDR);
  const std::string_view text(edit->text, edit->length);
  const auto row = static_cast<std::size_t>(edit->row), column = static_cast<std::size_t>(edit->column);
  // The window shows what the run holds; the grid keeps no text of its own.
  *pResult = 1;
  if (edit->row < 0 || !IsTyped(column)) return;
  if (row < m_run.RowCount()) m_run.SetCell(row, column, text);
  else if (!text.empty()) m_run.PasteBlock(row, column, {{std::string(text)}});
  ShowRowsFrom(std::min(row, m_run.RowCount()));
  ShowTotals();
  ShowTitle();
  // A refused text stays in its cell, marked; the status line says why.
  StatusForCurrentCell();
}

void CTableDlg::OnGridSelChanged(NMHDR*, LRESULT* pResult) {
  *pResult = 0;
  StatusForCurrentCell();
}

void CTableDlg::OnGridKeyDown(NMHDR* pNMHDR, LRESULT* pResult) {
  const auto* key = reinterpret_cast<const NMGRIDKEY*>(pNMHDR);
  *pResult = 0;
  const bool control = key->modifiers == kGridControl, plain = key->modifiers == 0;
  if (plain && key->key == VK_INSERT) OnInsertRow();
  else if (plain && key->key == VK_DELETE) OnDeleteRows();
  else if (control && key->key == 'Z') OnUndo();
  else if (control && key->key == 'Y') OnRedo();
  else if (control && key->key == 'C') OnCopy();
  else if (control && key->key == 'V') OnPaste();
  else if (control && key->key == 'S') OnSave();
  else if (control && key->key == 'P') OnPrintSheet(false);
  else if ((key->modifiers == (kGridControl | kGridShift) && key->key == 'S') || (plain && key->key == 0x7B /* F12 */))
    OnSaveAs();
  else if (control && key->key == 'O') OnOpen();
  else if (control && key->key == VK_UP) OnMoveUp();
  else if (control && key->key == VK_DOWN) OnMoveDown();
}

void CTableDlg::OnInsertRow() {
  const GridCell at = m_grid.GetCurrentCell();
  const std::size_t row =
      at.row < 0 ? m_run.RowCount() : std::min<std::size_t>(static_cast<std::size_t>(at.row), m_run.RowCount());
  m_run.InsertRows(row, 1);
  ShowRowsFrom(row);
  ShowTotals();
  ShowTitle();
  m_grid.SetCurrentCell({static_cast<int>(row), std::max(at.column, 0)});
}

void CTableDlg::OnDeleteRows() {
  const GridSelection selection = m_grid.GetSelection();
  if (selection.current.row < 0) return;
  const auto top = static_cast<std::size_t>(selection.Top());
  const auto bottom = std::min(static_cast<std::size_t>(selection.Bottom()) + 1, m_run.RowCount());
  if (top >= bottom) return;
  m_run.DeleteRows(top, bottom - top);
  ShowRowsFrom(top);
  ShowTotals();
  ShowTitle();
  m_grid.SetCurrentCell({static_cast<int>(top), selection.current.column});
  StatusForCurrentCell();
}

void CTableDlg::OnMoveUp() {
  const GridCell at = m_grid.GetCurrentCell();
  if (at.row <= 0 || static_cast<std::size_t>(at.row) >= m_run.RowCount()) return;
  const auto row = static_cast<std::size_t>(at.row);
  m_run.MoveRow(row, row - 1);
  ShowRowsFrom(row - 1);
  ShowTotals();
  ShowTitle();
  m_grid.SetCurrentCell({at.row - 1, at.column});
}

void CTableDlg::OnMoveDown() {
  const GridCell at = m_grid.GetCurrentCell();
  if (at.row < 0 || static_cast<std::size_t>(at.row) + 1 >= m_run.RowCount()) return;
  const auto row = static_cast<std::size_t>(at.row);
  m_run.MoveRow(row, row + 1);
  ShowRowsFrom(row);
  ShowTotals();
  ShowTitle();
  m_grid.SetCurrentCell({at.row + 1, at.column});
}

void CTableDlg::OnUndo() {
  if (!m_run.CanUndo()) return;
  m_grid.EndEdit(false);
  const std::size_t from = m_run.Undo();
  ShowRowsFrom(std::min(from, m_run.RowCount()));
  ShowParameters();
  ShowTotals();
  ShowTitle();
  StatusForCurrentCell();
}

void CTableDlg::OnRedo() {
  if (!m_run.CanRedo()) return;
  m_grid.EndEdit(false);
  const std::size_t from = m_run.Redo();
  ShowRowsFrom(std::min(from, m_run.RowCount()));
  ShowParameters();
  ShowTotals();
  ShowTitle();
  StatusForCurrentCell();
}

void CTableDlg::OnParameterChanged() {
  if (m_showing) return;
  DialogHost* host = GetHost();
  if (host == nullptr) return;
  bool rows = false;
  for (std::size_t p = 0; p < kRunParameters; ++p) {
    const std::string text = host->GetText(host->FindControl(kParameterFields[p]));
    if (text == m_run.Parameter(static_cast<RunParameter>(p))) continue;
    m_run.SetParameter(static_cast<RunParameter>(p), text);
    // The default formula is every row's that names none of its own.
    rows = rows || static_cast<RunParameter>(p) == RunParameter::kFormula;
  }
  if (rows) ShowRowsFrom(0);
  ShowTotals();
  ShowTitle();
  StatusForCurrentCell();
}

void CTableDlg::OnOK() {
  // Enter in a field of the totals reads it; nothing closes the table but 关闭.
  OnParameterChanged();
}

void CTableDlg::OnCancel() {
  m_grid.EndEdit(true);
  if (!AskToSave()) return;
  CDialog::OnCancel();
}

bool CTableDlg::AskToSave() {
  if (!m_run.Modified()) return true;
  std::string prompt = LoadedString(IDS_TABLE_SAVE_CHANGES);
  const std::string name =
      m_fileName.empty() ? LoadedString(IDS_TABLE_UNTITLED) : Utf8ToCp936(m_fileName.substr(FileNameStart(m_fileName)));
  if (const std::size_t at = prompt.find("%1"); at != std::string::npos) prompt.replace(at, 2, name);
  const int answer = AfxGetApp()->DoMessageBox(prompt, MB_YESNOCANCEL | MB_ICONQUESTION, IDS_TABLE_SAVE_CHANGES);
  if (answer == IDCANCEL) return false;
  if (answer == IDYES) return OnSave() != FALSE;
  return true;
}

// -- Files -------------------------------------------------------------------

bool CTableDlg::OpenFile(const std::string& fileName) {
  std::string bytes, problem;
  if (!AfxReadFileBytes(fileName, bytes, problem)) {
    std::string prompt = LoadedString(IDS_TABLE_CANNOT_OPEN);
    if (const std::size_t at = prompt.find("%1"); at != std::string::npos) prompt.replace(at, 2, Utf8ToCp936(fileName));
    AfxGetApp()->DoMessageBox(prompt + "\n" + Utf8ToCp936(problem), MB_OK | MB_ICONHAND, IDS_TABLE_CANNOT_OPEN);
    return false;
  }
  TableFile file = ReadTableCsv(bytes);
  m_run.Replace(std::move(file.rows), std::move(file.parameters));
  m_kept = std::move(file.kept);
  m_fileName = fileName;
  ShowRowsFrom(0);
  ShowParameters();
  ShowTotals();
  ShowTitle();
  if (!m_kept.empty()) {
    // Each line that could not be read, by its number; they stay in the file.
    std::string numbers;
    for (const KeptLine& line : m_kept) {
      if (!numbers.empty()) numbers += ", ";
      numbers += std::to_string(line.number);
    }
    std::string text = LoadedString(IDS_TABLE_BAD_LINES);
    if (const std::size_t at = text.find("%1"); at != std::string::npos) text.replace(at, 2, numbers);
    ShowStatusText(text);
  } else {
    ShowStatus(IDS_TABLE_READY);
  }
  return true;
}

bool CTableDlg::SaveFile(const std::string& fileName) {
  m_grid.EndEdit(true);
  std::string problem;
  if (NamesAWorkbook(fileName) && TableXlsxAvailable()) {
    // A workbook is a copy for the spreadsheets: the table stays the CSV it is.
    if (WriteTableXlsx(Plain(), fileName, problem)) return true;
    std::string prompt = LoadedString(IDS_TABLE_CANNOT_SAVE);
    if (const std::size_t at = prompt.find("%1"); at != std::string::npos) prompt.replace(at, 2, Utf8ToCp936(fileName));
    AfxGetApp()->DoMessageBox(prompt + "\n" + Utf8ToCp936(problem), MB_OK | MB_ICONHAND, IDS_TABLE_CANNOT_SAVE);
    return false;
  }
  if (!AfxWriteFileBytes(fileName, WriteTableCsv(m_run, m_kept), problem)) {
    std::string prompt = LoadedString(IDS_TABLE_CANNOT_SAVE);
    if (const std::size_t at = prompt.find("%1"); at != std::string::npos) prompt.replace(at, 2, Utf8ToCp936(fileName));
    AfxGetApp()->DoMessageBox(prompt + "\n" + Utf8ToCp936(problem), MB_OK | MB_ICONHAND, IDS_TABLE_CANNOT_SAVE);
    return false;
  }
  m_fileName = fileName;
  m_run.MarkSaved();
  ShowTitle();
  return true;
}

void CTableDlg::OnOpen() {
  if (!AskToSave()) return;
  DesktopExchange* exchange = AfxGetDesktopExchange();
  if (exchange == nullptr) return;
  if (const std::optional<std::string> name = exchange->ChooseFileToOpen(GetSafeHwnd(), kFilter)) OpenFile(*name);
}

void CTableDlg::OnSaveClicked() { OnSave(); }

void CTableDlg::OnSaveAsClicked() { OnSaveAs(); }

BOOL CTableDlg::OnSave() {
  if (m_fileName.empty()) return OnSaveAs();
  return SaveFile(m_fileName) ? TRUE : FALSE;
}

BOOL CTableDlg::OnSaveAs() {
  DesktopExchange* exchange = AfxGetDesktopExchange();
  if (exchange == nullptr) return FALSE;
  const std::string suggested =
      m_fileName.empty() ? Cp936ToUtf8(LoadedString(IDS_TABLE_UNTITLED)) + ".csv" : m_fileName;
  const std::optional<std::string> name =
      exchange->ChooseFileToSave(GetSafeHwnd(), TableXlsxAvailable() ? kSaveFilter : kFilter, suggested);
  return name && SaveFile(*name) ? TRUE : FALSE;
}

// -- The clipboard -----------------------------------------------------------

std::string CTableDlg::SelectionAsText() const {
  GridSelection selection = m_grid.GetSelection();
  const int rows = static_cast<int>(m_run.RowCount());
  std::string text;
  if (selection.current.row < 0 || selection.anchor == selection.current) {
    // The whole table, under its headings.
    selection = {{0, 0}, {std::max(rows - 1, 0), static_cast<int>(kTableColumns) - 1}};
    for (std::size_t c = 0; c < kTableColumns; ++c) {
      if (c > 0) text += '\t';
      text += Cp936ToUtf8(LoadedString(kColumns[c].heading));
    }
    text += '\n';
  }
  for (int row = selection.Top(); row <= selection.Bottom() && row < rows; ++row) {
    for (int column = selection.Left(); column <= selection.Right(); ++column) {
      if (column > selection.Left()) text += '\t';
      text += Cp936ToUtf8(m_run.CellText(static_cast<std::size_t>(row), static_cast<std::size_t>(column)));
    }
    text += '\n';
  }
  return text;
}

std::string CTableDlg::SelectionAsHtml() const {
  GridSelection selection = m_grid.GetSelection();
  const int rows = static_cast<int>(m_run.RowCount());
  const bool whole = selection.current.row < 0 || selection.anchor == selection.current;
  if (whole) selection = {{0, 0}, {std::max(rows - 1, 0), static_cast<int>(kTableColumns) - 1}};
  std::string html = "<table>";
  if (whole) {
    html += "<tr>";
    for (std::size_t c = 0; c < kTableColumns; ++c)
      html += "<th>" + HtmlEscaped(Cp936ToUtf8(LoadedString(kColumns[c].heading))) + "</th>";
    html += "</tr>";
  }
  for (int row = selection.Top(); row <= selection.Bottom() && row < rows; ++row) {
    html += "<tr>";
    for (int column = selection.Left(); column <= selection.Right(); ++column) {
      const auto c = static_cast<std::size_t>(column);
      const std::string cell = Cp936ToUtf8(m_run.CellText(static_cast<std::size_t>(row), c));
      // Numbers as the cells show them, so a spreadsheet takes them as numbers.
      const bool number = c != static_cast<std::size_t>(TableColumn::kSection) &&
                          c != static_cast<std::size_t>(TableColumn::kFormula) && !cell.empty();
      html += number ? "<td x:num>" : "<td>";
      html += HtmlEscaped(cell) + "</td>";
    }
    html += "</tr>";
  }
  return html + "</table>";
}

void CTableDlg::OnCopy() {
  m_grid.EndEdit(true);
  if (DesktopExchange* exchange = AfxGetDesktopExchange()) exchange->SetClipboard(SelectionAsText(), SelectionAsHtml());
}

void CTableDlg::OnPaste() {
  DesktopExchange* exchange = AfxGetDesktopExchange();
  if (exchange == nullptr) return;
  const std::optional<std::string> text = exchange->ClipboardText();
  if (!text || text->empty()) {
    ShowStatus(IDS_TABLE_NOTHING_TO_PASTE);
    return;
  }
  PasteText(*text);
}

void CTableDlg::PasteText(std::string_view utf8) {
  m_grid.EndEdit(true);
  std::vector<std::vector<std::string>> block;
  std::size_t at = 0;
  while (at < utf8.size()) {
    std::size_t end = utf8.find('\n', at);
    if (end == std::string_view::npos) end = utf8.size();
    std::string_view line = utf8.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::vector<std::string> cells;
    std::size_t from = 0;
    while (true) {
      const std::size_t tab = line.find('\t', from);
      cells.push_back(
          Utf8ToCp936(Unquoted(line.substr(from, tab == std::string_view::npos ? line.size() - from : tab - from))));
      if (tab == std::string_view::npos) break;
      from = tab + 1;
    }
    block.push_back(std::move(cells));
    at = end + 1;
  }
  // A header row copied with the block (Chinese headings or the file's names) is no section.
  if (!block.empty()) {
    const auto& first = block.front();
    const bool heading = std::any_of(first.begin(), first.end(), [](const std::string& cell) {
      if (cell.empty()) return false;
      for (std::size_t c = 0; c < kTableColumns; ++c)
        if (cell == LoadedString(kColumns[c].heading)) return true;
      return std::find(kTableCsvColumns.begin(), kTableCsvColumns.end(), Cp936ToUtf8(cell)) != kTableCsvColumns.end() &&
             !ParseFieldNumber(cell);
    });
    if (heading) block.erase(block.begin());
  }
  if (block.empty()) {
    ShowStatus(IDS_TABLE_NOTHING_TO_PASTE);
    return;
  }
  const GridCell cell = m_grid.GetCurrentCell();
  const auto row = static_cast<std::size_t>(std::max(cell.row, 0));
  const auto column = static_cast<std::size_t>(std::max(cell.column, 0));
  if (!IsTyped(column)) {
    ShowStatus(IDS_TABLE_PASTE_INTO_TYPED);
    return;
  }
  m_run.PasteBlock(row, column, block);
  ShowRowsFrom(std::min(row, m_run.RowCount()));
  ShowTotals();
  ShowTitle();
  // A cell that could not be read keeps its text, marked in place.
  bool refused = false;
  for (std::size_t r = row; r < row + block.size() && r < m_run.RowCount(); ++r)
    for (const bool cellRefused : m_run.Result(r).refused) refused = refused || cellRefused;
  if (refused) ShowStatus(IDS_TABLE_PASTE_REFUSED);
  else StatusForCurrentCell();
}

void CTableDlg::OnSysCommand(UINT nID, LPARAM) {
  if ((nID & 0xFFF0) == IDM_PRINT_SHEET) OnPrintSheet(false);
  else if ((nID & 0xFFF0) == IDM_SAVE_SHEET_PDF) OnPrintSheet(true);
  else Default();
}

void CTableDlg::OnPrintSheet(bool pdf) {
  RunCalculationSheet(this, TableSheetOf(Plain()), pdf ? SheetOutput::Pdf : SheetOutput::Printer);
}
