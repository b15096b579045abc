#pragma once

#include "tools/korvale-batch/CsvReader.h"
#include "tools/korvale-batch/CsvWriter.h"
#include "tools/korvale-batch/SectionColumns.h"

#include <string>

enum class RowOutcome { kComputed, kIncomplete, kRefused, kBlank };

// Writes one data record. A computed record has its four named quantities in the
// form the calculator shows them, then the computed quantity and the added
// columns. An incomplete one is computed but has an added cell left empty (no
// standard size meets its head loss); `problem` says why. A refused one (a value
// the calculator would not take, a row without an answer, or a cell count that
// differs from the header's) is copied unchanged, with the appended cells empty
// when its cells line up with the header; `problem` then says why, in one line.
// A blank line is copied as it is.
RowOutcome WriteSectionRow(const SectionColumns& columns, const CsvRow& row, CsvWriter& out, std::string& problem);
