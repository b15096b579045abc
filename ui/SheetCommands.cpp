#include "ui/SheetCommands.h"

#include "calc/Formula.h"
#include "platform/CMenu.h"
#include "platform/CPrintDC.h"
#include "platform/CPrintDialog.h"
#include "platform/CString.h"
#include "platform/CWinApp.h"
#include "platform/CWnd.h"
#include "platform/CommandIds.h"
#include "platform/Cp936.h"
#include "platform/PrintSystem.h"
#include "res/ResourceIds.h"
#include "ui/FormulaNames.h"
#include "ui/LoadedString.h"
#include "ui/SheetDlg.h"
#include "ui/SheetLayout.h"

#include <cstdio>
#include <ctime>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

namespace {

// The names of the last sheet's title, kept in the profile for the next one.
constexpr std::string_view kSection = "Sheet";
constexpr std::string_view kProjectEntry = "Project";
constexpr std::string_view kEngineerEntry = "Engineer";

SheetTitle RememberedTitle() {
  SheetTitle title;
  if (CWinApp* app = AfxGetApp()) {
    title.project = app->GetProfileString(kSection, kProjectEntry, "");
    title.engineer = app->GetProfileString(kSection, kEngineerEntry, "");
  }
  return title;
}

// A profile that cannot be written costs only the names next time.
void Remember(const SheetTitle& title) {
  if (CWinApp* app = AfxGetApp()) {
    app->WriteProfileString(kSection, kProjectEntry, title.project.c_str());
    app->WriteProfileString(kSection, kEngineerEntry, title.engineer.c_str());
  }
}

}  // namespace

std::string SheetDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
  return text;
}

bool RunCalculationSheet(CWnd* pOwner, SheetBody body, SheetOutput output) {
  CalculationSheet sheet{RememberedTitle(), std::move(body)};
  sheet.title.date = SheetDate();
  CSheetDlg dlgSheet(std::move(sheet), pOwner);
  if (dlgSheet.DoModal() != IDOK) return false;
  const CalculationSheet& named = dlgSheet.m_sheet;
  Remember(named.title);

  const HWND owner = pOwner != nullptr ? pOwner->GetSafeHwnd() : nullptr;
  std::unique_ptr<PrintJob> job;
  int fromPage = 1, toPage = 1 << 30;
  if (output == SheetOutput::Printer) {
    const SheetLayout layout(SheetPage::Paper(600), named);
    CPrintDialog dlgPrint(pOwner);
    dlgPrint.SetPageRange(1, layout.PageCount());
    dlgPrint.SetDocumentName(layout.DocumentTitle());
    if (dlgPrint.DoModal() != IDOK) return false;
    job = dlgPrint.TakePrinterJob();
    fromPage = dlgPrint.GetFromPage();
    toPage = dlgPrint.GetToPage();
  } else {
    PrintSystem* system = AfxGetPrintSystem();
    const SheetLayout layout(SheetPage::Paper(600), named);
    const std::string name = Cp936ToUtf8(layout.DocumentTitle()) + ".pdf";
    const PdfDestination destination =
        system != nullptr ? system->ChoosePdfJob(owner, name, job) : PdfDestination::Unavailable;
    if (destination == PdfDestination::Cancelled) return false;
    if (destination == PdfDestination::Unavailable || job == nullptr) {
      AfxMessageBox(IDS_PDF_UNAVAILABLE, MB_OK | MB_ICONEXCLAMATION);
      return false;
    }
  }
  CPrintDC dc(std::move(job));
  if (!PrintCalculationSheet(dc, named, fromPage, toPage)) {
    AfxMessageBox(IDS_PRINT_FAILED, MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  return true;
}

TableSheet TableSheetOf(const HydraulicTable& table) {
  TableSheet sheet;
  if (const std::optional<Formula> formula = FormulaNamed(Cp936ToUtf8(table.totals.formula));
      formula && *formula != Formula::kKorvale)
    sheet.formula = LoadedString(FormulaNameId(*formula));
  for (const HydraulicTableRow& r : table.rows)
    sheet.rows.push_back({r.section, r.flow, r.pipe, r.length, r.manningN, r.bore, r.velocity, r.gradient,
                          r.frictionLoss, r.frictionSum});
  const HydraulicTableTotals& t = table.totals;
  sheet.totals = {t.frictionSum, t.localShare, t.localLoss,    t.totalLoss,
                  t.sourceLevel, t.endLevel,   t.residualHead, t.sourceHead};
  return sheet;
}

void AppendSheetMenuItems(CWnd& window) {
  CMenu* menu = window.GetSystemMenu(FALSE);
  if (menu == nullptr) return;
  CString print, pdf;
  print.LoadString(IDS_PRINT_SHEET);
  pdf.LoadString(IDS_SAVE_SHEET_PDF);
  if (print.IsEmpty() || pdf.IsEmpty()) return;
  menu->AppendMenu(MF_SEPARATOR);
  menu->AppendMenu(MF_STRING, IDM_PRINT_SHEET, print);
  menu->AppendMenu(MF_STRING, IDM_SAVE_SHEET_PDF, pdf);
}
