#include "platform/win32/print/Win32PrintSystem.h"

#include "base/windows/Utf16.h"
#include "platform/win32/print/Win32PrintJob.h"

#include <commdlg.h>
#include <objbase.h>
#include <winspool.h>

#include <cstring>
#include <vector>

namespace {

// The initial settings the dialog and a printer's context start from: A4 portrait.
HGLOBAL A4DevMode() {
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DEVMODEW));
  if (memory == nullptr) return nullptr;
  auto* mode = static_cast<DEVMODEW*>(GlobalLock(memory));
  mode->dmSize = sizeof(DEVMODEW);
  mode->dmSpecVersion = DM_SPECVERSION;
  mode->dmFields = DM_PAPERSIZE | DM_ORIENTATION;
  mode->dmPaperSize = DMPAPER_A4;
  mode->dmOrientation = DMORIENT_PORTRAIT;
  GlobalUnlock(memory);
  return memory;
}

}  // namespace

bool HasPrinter(const wchar_t* name) {
  DWORD needed = 0, count = 0;
  const DWORD flags = PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS;
  EnumPrintersW(flags, nullptr, 4, nullptr, 0, &needed, &count);
  if (needed == 0) return false;
  std::vector<BYTE> buffer(needed);
  if (!EnumPrintersW(flags, nullptr, 4, buffer.data(), needed, &needed, &count)) return false;
  const auto* printers = reinterpret_cast<const PRINTER_INFO_4W*>(buffer.data());
  for (DWORD i = 0; i < count; ++i)
    if (printers[i].pPrinterName != nullptr && std::wcscmp(printers[i].pPrinterName, name) == 0) return true;
  return false;
}

HDC CreateA4PrinterDc(const wchar_t* name) {
  DEVMODEW mode{};
  mode.dmSize = sizeof mode;
  mode.dmSpecVersion = DM_SPECVERSION;
  mode.dmFields = DM_PAPERSIZE | DM_ORIENTATION;
  mode.dmPaperSize = DMPAPER_A4;
  mode.dmOrientation = DMORIENT_PORTRAIT;
  return CreateDCW(L"WINSPOOL", name, nullptr, &mode);
}

std::unique_ptr<PrintJob> Win32PrintSystem::RunPrintDialog(HWND owner, PrintRequest& range) {
  PRINTPAGERANGE pages{static_cast<DWORD>(range.fromPage), static_cast<DWORD>(range.toPage)};
  PRINTDLGEXW dialog{};
  dialog.lStructSize = sizeof dialog;
  // The dialog needs an owner; without one the desktop's.
  dialog.hwndOwner = owner != nullptr ? owner : GetDesktopWindow();
  dialog.hDevMode = A4DevMode();
  dialog.Flags = PD_RETURNDC | PD_NOSELECTION | PD_NOCURRENTPAGE;
  dialog.nPageRanges = 1;
  dialog.nMaxPageRanges = 1;
  dialog.lpPageRanges = &pages;
  dialog.nMinPage = static_cast<DWORD>(range.minPage);
  dialog.nMaxPage = static_cast<DWORD>(range.maxPage);
  dialog.nCopies = 1;
  dialog.nStartPage = START_PAGE_GENERAL;
  // The dialog's property sheet is made of COM objects; the thread takes part
  // in COM for its time unless it already does.
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  const HRESULT shown = PrintDlgExW(&dialog);
  if (SUCCEEDED(com)) CoUninitialize();
  if (dialog.hDevMode != nullptr) GlobalFree(dialog.hDevMode);
  if (dialog.hDevNames != nullptr) GlobalFree(dialog.hDevNames);
  if (FAILED(shown) || dialog.dwResultAction != PD_RESULT_PRINT || dialog.hDC == nullptr) {
    if (dialog.hDC != nullptr) DeleteDC(dialog.hDC);
    return nullptr;
  }
  if ((dialog.Flags & PD_PAGENUMS) != 0) {
    range.fromPage = static_cast<int>(pages.nFromPage);
    range.toPage = static_cast<int>(pages.nToPage);
  } else {
    range.fromPage = range.minPage;
    range.toPage = range.maxPage;
  }
  return std::make_unique<Win32PrintJob>(dialog.hDC, std::wstring());
}

PdfDestination Win32PrintSystem::ChoosePdfJob(HWND owner, std::string_view suggestedName,
                                              std::unique_ptr<PrintJob>& job) {
  if (!HasPrinter(kPdfPrinterName)) return PdfDestination::Unavailable;
  std::wstring path = Utf8ToUtf16(suggestedName);
  path.resize(MAX_PATH * 4, L'\0');
  OPENFILENAMEW save{};
  save.lStructSize = sizeof save;
  save.hwndOwner = owner;
  save.lpstrFilter = L"PDF (*.pdf)\0*.pdf\0";
  save.lpstrFile = path.data();
  save.nMaxFile = static_cast<DWORD>(path.size());
  save.lpstrDefExt = L"pdf";
  save.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR;
  if (!GetSaveFileNameW(&save)) return PdfDestination::Cancelled;
  path.resize(std::wcslen(path.c_str()));
  const HDC dc = CreateA4PrinterDc(kPdfPrinterName);
  if (dc == nullptr) return PdfDestination::Unavailable;
  job = std::make_unique<Win32PrintJob>(dc, path);
  return PdfDestination::Chosen;
}
