#pragma once

#include "CsvReader.h"
#include "CsvWriter.h"

#include <array>
#include <cstddef>
#include <string>

// Where the four inputs of the formula sit in the table, in the order the
// formula takes them (L, n, D, Q).
struct SectionColumns {
  std::array<std::size_t, 4> input{};
  std::size_t count = 0;  // cells in the header
};

// Finds the columns named exactly L, n, D and Q. False, with a one-line
// `problem`, when one is missing or named twice, or when the header already has
// a column h (a second h would make the output ambiguous).
bool FindSectionColumns(const CsvRow& header, SectionColumns& columns, std::string& problem);

// Writes the header with the column h appended.
void WriteHeader(const CsvRow& header, CsvWriter& out);

enum class RowOutcome { kComputed, kRefused, kBlank };

// Writes one data record. A computed record has L, n, D and Q in the form the
// calculator shows them and the head loss h appended. A refused one (a value the
// calculator would not take, or a cell count that differs from the header's) is
// copied unchanged, with an empty h when its cells line up with the header;
// `problem` then says why, in one line. A blank line is copied as it is.
RowOutcome WriteSectionRow(const SectionColumns& columns, const CsvRow& row, CsvWriter& out, std::string& problem);
