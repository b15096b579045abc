#include "ui/TableXlsx.h"

// A build without libxlsxwriter (the Windows one): the table saves as CSV,
// which every spreadsheet opens.
bool TableXlsxAvailable() { return false; }

bool WriteTableXlsx(const HydraulicTable&, std::string_view, std::string& problem) {
  problem = "this build writes no .xlsx workbooks; save as CSV";
  return false;
}

std::string ShownDigitsFormat(std::string_view) { return {}; }
