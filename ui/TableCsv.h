#pragma once

#include "ui/HydraulicRun.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The hydraulic calculation table as a CSV file in korvale-batch's format:
// UTF-8, a header naming the columns (Q, D, L and n as the batch tool names
// its quantities; the section, the pipe's catalogue name and the computed
// columns beside them), a record a section. D holds the diameter the row
// computes with, a catalogue size's bore in metres where 管道 names the size. The run's parameters (local share,
// elevations, residual head) stand in columns of their own on the first record, which the batch tool carries through,
// so `korvale-batch` on a saved table appends an h column that is the table's h_f column byte for byte.
//
// Read with or without a byte-order mark; written with one, so a spreadsheet
// takes the file as UTF-8, records ended by LF.

// A line that could not be read: its number in the file (from 1) and its bytes.
struct KeptLine {
  std::size_t number;
  std::string bytes;
};

struct TableFile {
  std::vector<TypedRow> rows;                          // code page 936
  std::array<std::string, kRunParameters> parameters;  // "0" where the file has none; the formula empty
  // Lines that are not records of the table (a cell count unlike the header's,
  // bytes that are not UTF-8, an unclosed quote), kept as they were to be
  // written back after the rows; a file without the table's header keeps every line.
  std::vector<KeptLine> kept;
  bool hasHeader = false;
};

TableFile ReadTableCsv(std::string_view bytes);
std::string WriteTableCsv(const HydraulicRun& run, const std::vector<KeptLine>& kept);

// The header's column names, UTF-8, in the order they are written: the
// section, Q, the pipe's name, D, L, n (the row's coefficient), the formula,
// the computed five, the parameters (the last the default formula).
inline constexpr std::size_t kTableCsvColumnCount = kTableColumns + 1 + kRunParameters;
extern const std::array<std::string_view, kTableCsvColumnCount> kTableCsvColumns;
