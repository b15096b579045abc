#pragma once

#include "calc/MessagePattern.h"
#include "calc/PipeSeries.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// What is wrong with a catalogue file, at a line (1 first; 0: the file as a
// whole): an English pattern and its values, and the two filled in.
struct CatalogueProblem {
  int line = 0;
  std::string what;          // one line of English, without a full stop
  const char* pattern = "";  // marked by PatternToTranslate
  std::vector<std::string> values;
};

// The problem at `line` that `pattern` (marked by PatternToTranslate) tells with `values`.
CatalogueProblem MakeCatalogueProblem(int line, const char* pattern, std::vector<std::string> values = {});

// A catalogue file read: the series, or every problem found and no series.
struct ParsedPipeSeries {
  std::optional<PipeSeries> series;
  std::vector<CatalogueProblem> problems;
};

// Reads the text of one catalogue file (UTF-8 CSV, one series): rows of
// key,value (name, title, material, standard, class, size, formula,
// coefficient, coefficient source, source), then the header row
// nominal,outside,wall,lining,inner and one row per size. Every inner diameter
// must be outside - 2 * (wall + lining) exactly, in decimal, where the outside
// diameter is given; the sizes and the inner diameters strictly increase. A
// file with any problem gives no series: nothing of it is dropped silently.
ParsedPipeSeries ParsePipeSeries(std::string_view text);

// The series of the standard sizes `standardSizes` (DN, smallest first) taken
// as D = DN / 1000 m, the default: "nominal" (名义直径 DN/1000). Built in, so
// it needs no file.
PipeSeries NominalPipeSeries(std::span<const int> standardSizes);

// Every series read, and every problem of the files that were refused.
struct PipeCatalogue {
  struct FileProblem {
    std::string file;  // as it was named to AddCatalogueFile
    CatalogueProblem problem;
  };
  std::vector<PipeSeries> series;     // in the order read; "nominal" first
  std::vector<FileProblem> problems;  // in the order found
};

// A catalogue holding only the nominal series of `standardSizes`.
PipeCatalogue CatalogueWithNominalSeries(std::span<const int> standardSizes);

// Reads the text of the catalogue file `file` into `catalogue`: its series, or
// its problems when it has any or its series' name is taken already (the
// series read first stays, so the built-in and installed ones cannot be
// shadowed unseen).
void AddCatalogueFile(PipeCatalogue& catalogue, std::string_view file, std::string_view text);

// The series called `name`, or null.
const PipeSeries* FindPipeSeries(const PipeCatalogue& catalogue, std::string_view name);

// A problem as one line: "FILE:LINE: what", or "FILE: what" for the whole file.
std::string CatalogueProblemLine(const PipeCatalogue::FileProblem& problem);
// The same in a caller's language: `translate` gives each pattern (the
// problem's and the line's) before it is filled.
std::string CatalogueProblemLine(const PipeCatalogue::FileProblem& problem, const PatternTranslation& translate);

// The formula names a series may give as its default.
bool IsKnownFormulaName(std::string_view name);
