#include "tests/sheet/WineFilePrinter.h"

#include "platform/win32/print/Win32PrintSystem.h"

#include <winspool.h>

#include <fstream>
#include <string>

namespace {

constexpr wchar_t kDriver[] = L"Wine PostScript Driver";
constexpr wchar_t kEnvironment[] = L"Windows x64";

// A PostScript printer description with A4 alone: 600 dots an inch, 5 mm margins.
constexpr char kPrinterDescription[] =
    "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n*LanguageVersion: English\n"
    "*LanguageEncoding: ISOLatin1\n*PCFileName: \"KORVALE.PPD\"\n*Manufacturer: \"Korvale\"\n"
    "*Product: \"(Korvale File Printer)\"\n*ModelName: \"Korvale File Printer\"\n"
    "*ShortNickName: \"Korvale File Printer\"\n*NickName: \"Korvale File Printer\"\n*PSVersion: \"(3010) 0\"\n"
    "*LanguageLevel: \"3\"\n*ColorDevice: True\n*DefaultColorSpace: RGB\n*TTRasterizer: Type42\n"
    "*DefaultResolution: 600dpi\n"
    "*OpenUI *PageSize: PickOne\n*OrderDependency: 10 AnySetup *PageSize\n*DefaultPageSize: A4\n"
    "*PageSize A4/A4: \"<</PageSize[595 842]/ImagingBBox null>>setpagedevice\"\n*CloseUI: *PageSize\n"
    "*OpenUI *PageRegion: PickOne\n*OrderDependency: 10 AnySetup *PageRegion\n*DefaultPageRegion: A4\n"
    "*PageRegion A4/A4: \"<</PageSize[595 842]/ImagingBBox null>>setpagedevice\"\n*CloseUI: *PageRegion\n"
    "*DefaultImageableArea: A4\n*ImageableArea A4/A4: \"14.17 14.17 581.1 827.8\"\n"
    "*DefaultPaperDimension: A4\n*PaperDimension A4/A4: \"595 842\"\n";

}  // namespace

bool InstallWineFilePrinter() {
  wchar_t folder[MAX_PATH];
  DWORD size = 0;
  if (!GetPrinterDriverDirectoryW(nullptr, const_cast<wchar_t*>(kEnvironment), 1, reinterpret_cast<BYTE*>(folder),
                                  sizeof folder, &size))
    return false;
  // The spooler looks for a driver's files in the folder of its version (3).
  std::wstring description = std::wstring(folder) + L"\\3";
  CreateDirectoryW(description.c_str(), nullptr);
  description += L"\\korvale-file.ppd";
  {
    std::ofstream file(description.c_str(), std::ios::binary);
    file << kPrinterDescription;
    if (!file) return false;
  }
  std::wstring driverFile = L"wineps.drv", dataFile = L"korvale-file.ppd";
  std::wstring driver = kDriver, environment = kEnvironment, printer = kWineFilePrinter, port = L"FILE:",
               processor = L"WinPrint", datatype = L"RAW";
  DRIVER_INFO_3W driverInfo{};
  driverInfo.cVersion = 3;
  driverInfo.pName = driver.data();
  driverInfo.pEnvironment = environment.data();
  driverInfo.pDriverPath = driverFile.data();
  driverInfo.pConfigFile = driverFile.data();
  driverInfo.pDataFile = dataFile.data();
  AddPrinterDriverExW(nullptr, 3, reinterpret_cast<BYTE*>(&driverInfo), APD_COPY_NEW_FILES);
  PRINTER_INFO_2W printerInfo{};
  printerInfo.pPrinterName = printer.data();
  printerInfo.pPortName = port.data();
  printerInfo.pDriverName = driver.data();
  printerInfo.pPrintProcessor = processor.data();
  printerInfo.pDatatype = datatype.data();
  const HANDLE made = AddPrinterW(nullptr, 2, reinterpret_cast<BYTE*>(&printerInfo));
  if (made == nullptr) return false;
  ClosePrinter(made);
  // The print dialog starts on the default printer; without one it offers none.
  return HasPrinter(kWineFilePrinter) && SetDefaultPrinterW(kWineFilePrinter);
}
