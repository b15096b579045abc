#include "calc/PipeCatalogue.h"

#include "calc/CatalogueCells.h"
#include "calc/PipeDecimal.h"
#include "calc/SmallestStandardSize.h"
#include "form/CalculatorQuantity.h"
#include "form/ParseFieldNumber.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

namespace {

constexpr std::array<std::string_view, 5> kFormulaNames = {"korvale", "hazen-williams", "hazen-williams-building",
                                                           "manning", "darcy-weisbach"};
constexpr std::array<std::string_view, 5> kSizeColumns = {"nominal", "outside", "wall", "lining", "inner"};

bool IsBlank(const std::vector<std::string>& cells) {
  for (const std::string& cell : cells)
    if (!cell.empty()) return false;
  return true;
}

// Drops empty cells past `width` at the end, which spreadsheets add to make
// rows as wide as the widest.
void DropTrailingEmptyCells(std::vector<std::string>& cells, std::size_t width) {
  while (cells.size() > width && cells.back().empty()) cells.pop_back();
}

std::optional<int> NominalSize(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value <= 0 || value > 100000 || text[0] == '0')
    return std::nullopt;
  return value;
}

class SeriesReader {
public:
  ParsedPipeSeries Read(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    int line = 0;
    while (!text.empty()) {
      ++line;
      const std::size_t newline = text.find('\n');
      std::string_view content = text.substr(0, newline);
      text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
      if (!content.empty() && content.back() == '\r') content.remove_suffix(1);
      ReadLine(line, content);
    }
    Finish();
    if (untold_ > 0)
      problems_.push_back(
          {0, "and " + std::to_string(untold_) + " more problem" + (untold_ == 1 ? "" : "s") + " after these"});
    ParsedPipeSeries parsed;
    if (problems_.empty()) parsed.series = std::move(series_);
    parsed.problems = std::move(problems_);
    return parsed;
  }

private:
  // A file that is no catalogue at all (a table of something else) would give a
  // problem a line: the first ones are told, the rest counted.
  static constexpr std::size_t kMostProblemsTold = 20;

  void Problem(int line, std::string what) {
    if (problems_.size() < kMostProblemsTold) problems_.push_back({line, std::move(what)});
    else ++untold_;
  }

  void ReadLine(int line, std::string_view content) {
    if (const std::optional<std::size_t> at = FirstByteNotUtf8(content)) {
      Problem(line, "the line is not UTF-8 text (at byte " + std::to_string(*at + 1) + ")");
      return;
    }
    std::vector<std::string> cells;
    std::string problem;
    if (!SplitCatalogueCells(content, cells, problem)) {
      Problem(line, problem);
      return;
    }
    if (IsBlank(cells)) return;
    DropTrailingEmptyCells(cells, inTable_ || cells[0] == kSizeColumns[0] ? kSizeColumns.size() : 2);
    if (inTable_) ReadSize(line, cells);
    else ReadKey(line, cells);
  }

  void ReadKey(int line, const std::vector<std::string>& cells) {
    const std::string& key = cells[0];
    if (key == kSizeColumns[0]) {
      ReadHeader(line, cells);
      return;
    }
    if (cells.size() != 2) {
      Problem(line, "the row " + QuotedInMessage(key) + " has " + std::to_string(cells.size()) +
                        " cells; a series' row is a key and its value");
      return;
    }
    const std::string& value = cells[1];
    std::string* field = nullptr;
    if (key == "name") field = &series_.name;
    else if (key == "title") field = &series_.title;
    else if (key == "material") field = &series_.material;
    else if (key == "standard") field = &series_.standard;
    else if (key == "class") field = &series_.pressureClass;
    else if (key == "size") field = &series_.sizePrefix;
    else if (key == "formula") field = &series_.formula;
    else if (key == "coefficient") field = &series_.coefficient;
    else if (key == "coefficient source") field = &series_.coefficientSource;
    if (key == "source") {
      if (value.empty()) Problem(line, "the source is empty");
      else series_.sources.push_back(value);
      return;
    }
    if (field == nullptr) {
      Problem(line, "unknown key " + QuotedInMessage(key) +
                        "; the keys are name, title, material, standard, class, size, formula, coefficient, "
                        "coefficient source and source, then the row nominal,outside,wall,lining,inner");
      return;
    }
    if (!field->empty()) {
      Problem(line, "the key " + QuotedInMessage(key) + " is given twice");
      return;
    }
    if (value.empty()) {
      Problem(line, "the value of " + QuotedInMessage(key) + " is empty");
      return;
    }
    if (key == "size" && value != "DN" && value != "dn") {
      Problem(line, "the size is " + QuotedInMessage(value) + "; it is DN or dn");
      return;
    }
    if (key == "formula" && !IsKnownFormulaName(value)) {
      Problem(line, "unknown formula " + QuotedInMessage(value) +
                        "; the formulas are korvale, hazen-williams, hazen-williams-building, manning and "
                        "darcy-weisbach");
      return;
    }
    if (key == "coefficient" && !PipeDecimalTenThousandths(value)) {
      Problem(line, "the coefficient " + QuotedInMessage(value) + " is not a decimal number such as 140 or 0.013");
      return;
    }
    if (key == "name" && value.find(',') != std::string::npos) {
      Problem(line, "the name " + QuotedInMessage(value) + " holds a comma, which --pipe could not take apart");
      return;
    }
    *field = value;
  }

  void ReadHeader(int line, const std::vector<std::string>& cells) {
    inTable_ = true;
    headerLine_ = line;
    if (cells.size() != kSizeColumns.size() ||
        !std::equal(cells.begin(), cells.end(), kSizeColumns.begin(), kSizeColumns.end()))
      Problem(line, "the sizes' header is not nominal,outside,wall,lining,inner");
  }

  // A dimension cell: empty, or a decimal text; its value, or nothing when empty.
  bool Dimension(int line, std::string_view column, const std::string& text, std::optional<std::int64_t>& value) {
    value.reset();
    if (text.empty()) return true;
    value = PipeDecimalTenThousandths(text);
    if (!value) {
      Problem(line, "the " + std::string(column) + " " + QuotedInMessage(text) +
                        " is not a decimal length in mm such as 110 or 6.6");
      return false;
    }
    return true;
  }

  void ReadSize(int line, const std::vector<std::string>& cells) {
    if (cells.size() != kSizeColumns.size()) {
      Problem(line, "the size has " + std::to_string(cells.size()) + " cells, the header 5");
      return;
    }
    const std::optional<int> nominal = NominalSize(cells[0]);
    if (!nominal) {
      Problem(line, "the nominal size " + QuotedInMessage(cells[0]) + " is not a whole number from 1 to 100000");
      return;
    }
    std::optional<std::int64_t> outside, wall, lining, inner;
    if (!Dimension(line, "outside diameter", cells[1], outside) || !Dimension(line, "wall", cells[2], wall) ||
        !Dimension(line, "lining", cells[3], lining) || !Dimension(line, "inner diameter", cells[4], inner))
      return;
    if (!inner || *inner == 0) {
      Problem(line, "the size " + cells[0] + " has no inner diameter");
      return;
    }
    if (outside.has_value() != wall.has_value()) {
      Problem(line, "the size " + cells[0] + " gives " +
                        (outside ? "an outside diameter without a wall" : "a wall without an outside diameter"));
      return;
    }
    if (!outside && lining) {
      Problem(line, "the size " + cells[0] + " gives a lining without an outside diameter and a wall");
      return;
    }
    if (outside) {
      const std::int64_t bore = *outside - 2 * (*wall + lining.value_or(0));
      if (bore != *inner) {
        Problem(line, "the inner diameter " + cells[4] + " of size " + cells[0] + " is not " + cells[1] + " - 2 x (" +
                          cells[2] + (lining ? " + " + cells[3] : std::string()) +
                          ") = " + (bore > 0 ? PipeDecimalText(bore) : std::string("a length below zero")));
        return;
      }
    }
    if (!series_.sizes.empty()) {
      const PipeSize& before = series_.sizes.back();
      if (*nominal <= before.nominal) {
        Problem(line, "the size " + cells[0] + " does not come after " + std::to_string(before.nominal) +
                          ": the sizes go from smallest to largest");
        return;
      }
      if (*inner <= previousInner_) {
        Problem(line, "the inner diameter " + cells[4] + " of size " + cells[0] + " is not larger than " +
                          before.inner + " of the size before");
        return;
      }
    }
    PipeSize size{*nominal, cells[1], cells[2], cells[3], cells[4], 0};
    // As the D field holds the bore typed in metres: read as a double, then narrowed.
    const std::optional<double> metres = ParseFieldNumber(MillimetresAsMetresText(cells[4]));
    size.D = static_cast<float>(AsFieldHolds(FieldKind::kSingle, metres.value_or(0)));
    previousInner_ = *inner;
    series_.sizes.push_back(std::move(size));
  }

  void Finish() {
    const std::array<std::pair<std::string_view, const std::string*>, 5> required = {{
        {"name", &series_.name},
        {"title", &series_.title},
        {"material", &series_.material},
        {"standard", &series_.standard},
        {"size", &series_.sizePrefix},
    }};
    for (const auto& [key, value] : required)
      if (value->empty()) Problem(0, "the series has no " + std::string(key));
    if (series_.sources.empty()) Problem(0, "the series names no source for its table");
    if (series_.formula.empty() != series_.coefficient.empty())
      Problem(0, series_.formula.empty() ? "the series gives a coefficient without a formula"
                                         : "the series gives a formula without its coefficient");
    if (!series_.coefficient.empty() && series_.coefficientSource.empty())
      Problem(0, "the series gives a coefficient without its coefficient source");
    if (!inTable_) Problem(0, "the series has no row nominal,outside,wall,lining,inner before its sizes");
    else if (series_.sizes.empty() && problems_.empty()) Problem(headerLine_, "the series has no sizes");
  }

  PipeSeries series_;
  std::vector<CatalogueProblem> problems_;
  bool inTable_ = false;
  int headerLine_ = 0;
  std::int64_t previousInner_ = 0;
  std::size_t untold_ = 0;
};

}  // namespace

bool IsKnownFormulaName(std::string_view name) {
  return std::find(kFormulaNames.begin(), kFormulaNames.end(), name) != kFormulaNames.end();
}

ParsedPipeSeries ParsePipeSeries(std::string_view text) { return SeriesReader().Read(text); }

std::string PipeSizeName(const PipeSeries& series, const PipeSize& size) {
  return series.name + ' ' + series.sizePrefix + std::to_string(size.nominal);
}

PipeSeries NominalPipeSeries(std::span<const int> standardSizes) {
  PipeSeries nominal;
  nominal.name = "nominal";
  nominal.title = "名义直径 DN/1000";
  nominal.sizePrefix = "DN";
  nominal.sources = {"D = DN / 1000 m by definition: no real pipe has this bore"};
  for (const int dn : standardSizes)
    nominal.sizes.push_back({dn, {}, {}, {}, std::to_string(dn), StandardSizeDiameter(dn)});
  return nominal;
}

PipeCatalogue CatalogueWithNominalSeries(std::span<const int> standardSizes) {
  PipeCatalogue catalogue;
  catalogue.series.push_back(NominalPipeSeries(standardSizes));
  return catalogue;
}

void AddCatalogueFile(PipeCatalogue& catalogue, std::string_view file, std::string_view text) {
  ParsedPipeSeries parsed = ParsePipeSeries(text);
  for (CatalogueProblem& problem : parsed.problems)
    catalogue.problems.push_back({std::string(file), std::move(problem)});
  if (!parsed.series) return;
  if (const PipeSeries* taken = FindPipeSeries(catalogue, parsed.series->name)) {
    catalogue.problems.push_back({std::string(file),
                                  {0, "a series named " + QuotedInMessage(taken->name) + " is read already" +
                                          (taken->file.empty() ? std::string(" (built in)") : " from " + taken->file) +
                                          "; this file is left out"}});
    return;
  }
  parsed.series->file = file;
  catalogue.series.push_back(std::move(*parsed.series));
}

const PipeSeries* FindPipeSeries(const PipeCatalogue& catalogue, std::string_view name) {
  for (const PipeSeries& series : catalogue.series)
    if (series.name == name) return &series;
  return nullptr;
}

std::string CatalogueProblemLine(const PipeCatalogue::FileProblem& problem) {
  std::string line = problem.file;
  if (problem.problem.line > 0) line += ':' + std::to_string(problem.problem.line);
  return line + ": " + problem.problem.what;
}
