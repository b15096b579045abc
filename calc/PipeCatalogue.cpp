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
      problems_.push_back(MakeCatalogueProblem(0,
                                               untold_ == 1 ? PatternToTranslate("and %s more problem after these")
                                                            : PatternToTranslate("and %s more problems after these"),
                                               {std::to_string(untold_)}));
    ParsedPipeSeries parsed;
    if (problems_.empty()) parsed.series = std::move(series_);
    parsed.problems = std::move(problems_);
    return parsed;
  }

private:
  // A file that is no catalogue at all (a table of something else) would give a
  // problem a line: the first ones are told, the rest counted.
  static constexpr std::size_t kMostProblemsTold = 20;

  void Problem(int line, const char* pattern, std::vector<std::string> values = {}) {
    if (problems_.size() < kMostProblemsTold)
      problems_.push_back(MakeCatalogueProblem(line, pattern, std::move(values)));
    else ++untold_;
  }

  void ReadLine(int line, std::string_view content) {
    if (const std::optional<std::size_t> at = FirstByteNotUtf8(content)) {
      Problem(line, PatternToTranslate("the line is not UTF-8 text (at byte %s)"), {std::to_string(*at + 1)});
      return;
    }
    std::vector<std::string> cells;
    const char* problem = "";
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
      Problem(line, PatternToTranslate("the row %s has %s cells; a series' row is a key and its value"),
              {QuotedInMessage(key), std::to_string(cells.size())});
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
      if (value.empty()) Problem(line, PatternToTranslate("the source is empty"));
      else series_.sources.push_back(value);
      return;
    }
    if (field == nullptr) {
      Problem(line,
              PatternToTranslate("unknown key %s; the keys are name, title, material, standard, class, size, formula, "
                                 "coefficient, coefficient source and source, then the row "
                                 "nominal,outside,wall,lining,inner"),
              {QuotedInMessage(key)});
      return;
    }
    if (!field->empty()) {
      Problem(line, PatternToTranslate("the key %s is given twice"), {QuotedInMessage(key)});
      return;
    }
    if (value.empty()) {
      Problem(line, PatternToTranslate("the value of %s is empty"), {QuotedInMessage(key)});
      return;
    }
    if (key == "size" && value != "DN" && value != "dn") {
      Problem(line, PatternToTranslate("the size is %s; it is DN or dn"), {QuotedInMessage(value)});
      return;
    }
    if (key == "formula" && !IsKnownFormulaName(value)) {
      Problem(line,
              PatternToTranslate("unknown formula %s; the formulas are korvale, hazen-williams, "
                                 "hazen-williams-building, manning and darcy-weisbach"),
              {QuotedInMessage(value)});
      return;
    }
    if (key == "coefficient" && !PipeDecimalTenThousandths(value)) {
      Problem(line, PatternToTranslate("the coefficient %s is not a decimal number such as 140 or 0.013"),
              {QuotedInMessage(value)});
      return;
    }
    if (key == "name" && value.find(',') != std::string::npos) {
      Problem(line, PatternToTranslate("the name %s holds a comma, which --pipe could not take apart"),
              {QuotedInMessage(value)});
      return;
    }
    *field = value;
  }

  void ReadHeader(int line, const std::vector<std::string>& cells) {
    inTable_ = true;
    headerLine_ = line;
    if (cells.size() != kSizeColumns.size() ||
        !std::equal(cells.begin(), cells.end(), kSizeColumns.begin(), kSizeColumns.end()))
      Problem(line, PatternToTranslate("the sizes' header is not nominal,outside,wall,lining,inner"));
  }

  // A dimension cell: empty, or a decimal text; its value, or nothing when
  // empty. `refusal` tells a text that is no length, for the cell's column.
  bool Dimension(int line, const char* refusal, const std::string& text, std::optional<std::int64_t>& value) {
    value.reset();
    if (text.empty()) return true;
    value = PipeDecimalTenThousandths(text);
    if (!value) {
      Problem(line, refusal, {QuotedInMessage(text)});
      return false;
    }
    return true;
  }

  void ReadSize(int line, const std::vector<std::string>& cells) {
    if (cells.size() != kSizeColumns.size()) {
      Problem(line, PatternToTranslate("the size has %s cells, the header 5"), {std::to_string(cells.size())});
      return;
    }
    const std::optional<int> nominal = NominalSize(cells[0]);
    if (!nominal) {
      Problem(line, PatternToTranslate("the nominal size %s is not a whole number from 1 to 100000"),
              {QuotedInMessage(cells[0])});
      return;
    }
    std::optional<std::int64_t> outside, wall, lining, inner;
    if (!Dimension(line, PatternToTranslate("the outside diameter %s is not a decimal length in mm such as 110 or 6.6"),
                   cells[1], outside) ||
        !Dimension(line, PatternToTranslate("the wall %s is not a decimal length in mm such as 110 or 6.6"), cells[2],
                   wall) ||
        !Dimension(line, PatternToTranslate("the lining %s is not a decimal length in mm such as 110 or 6.6"), cells[3],
                   lining) ||
        !Dimension(line, PatternToTranslate("the inner diameter %s is not a decimal length in mm such as 110 or 6.6"),
                   cells[4], inner))
      return;
    if (!inner || *inner == 0) {
      Problem(line, PatternToTranslate("the size %s has no inner diameter"), {cells[0]});
      return;
    }
    if (outside.has_value() != wall.has_value()) {
      Problem(line,
              outside ? PatternToTranslate("the size %s gives an outside diameter without a wall")
                      : PatternToTranslate("the size %s gives a wall without an outside diameter"),
              {cells[0]});
      return;
    }
    if (!outside && lining) {
      Problem(line, PatternToTranslate("the size %s gives a lining without an outside diameter and a wall"),
              {cells[0]});
      return;
    }
    if (outside) {
      const std::int64_t bore = *outside - 2 * (*wall + lining.value_or(0));
      if (bore != *inner) {
        // The sum in brackets is arithmetic, no words: one value.
        std::string walls = lining ? cells[2] + " + " + cells[3] : cells[2];
        if (bore > 0)
          Problem(line, PatternToTranslate("the inner diameter %s of size %s is not %s - 2 x (%s) = %s"),
                  {cells[4], cells[0], cells[1], std::move(walls), PipeDecimalText(bore)});
        else
          Problem(line,
                  PatternToTranslate("the inner diameter %s of size %s is not %s - 2 x (%s) = a length below zero"),
                  {cells[4], cells[0], cells[1], std::move(walls)});
        return;
      }
    }
    if (!series_.sizes.empty()) {
      const PipeSize& before = series_.sizes.back();
      if (*nominal <= before.nominal) {
        Problem(line, PatternToTranslate("the size %s does not come after %s: the sizes go from smallest to largest"),
                {cells[0], std::to_string(before.nominal)});
        return;
      }
      if (*inner <= previousInner_) {
        Problem(line, PatternToTranslate("the inner diameter %s of size %s is not larger than %s of the size before"),
                {cells[4], cells[0], before.inner});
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
      // TRANSLATORS: the value is one of the file's keys, name, title, material, standard or size.
      if (value->empty()) Problem(0, PatternToTranslate("the series has no %s"), {std::string(key)});
    if (series_.sources.empty()) Problem(0, PatternToTranslate("the series names no source for its table"));
    if (series_.formula.empty() != series_.coefficient.empty())
      Problem(0, series_.formula.empty() ? PatternToTranslate("the series gives a coefficient without a formula")
                                         : PatternToTranslate("the series gives a formula without its coefficient"));
    if (!series_.coefficient.empty() && series_.coefficientSource.empty())
      Problem(0, PatternToTranslate("the series gives a coefficient without its coefficient source"));
    if (!inTable_)
      Problem(0, PatternToTranslate("the series has no row nominal,outside,wall,lining,inner before its sizes"));
    else if (series_.sizes.empty() && problems_.empty())
      Problem(headerLine_, PatternToTranslate("the series has no sizes"));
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
    catalogue.problems.push_back(
        {std::string(file),
         taken->file.empty()
             ? MakeCatalogueProblem(0,
                                    PatternToTranslate("a series named %s is read already (built in); this file is "
                                                       "left out"),
                                    {QuotedInMessage(taken->name)})
             : MakeCatalogueProblem(
                   0, PatternToTranslate("a series named %s is read already from %s; this file is left out"),
                   {QuotedInMessage(taken->name), taken->file})});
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

CatalogueProblem MakeCatalogueProblem(int line, const char* pattern, std::vector<std::string> values) {
  CatalogueProblem problem{line, FilledText(pattern, values), pattern, std::move(values)};
  return problem;
}

std::string CatalogueProblemLine(const PipeCatalogue::FileProblem& problem) {
  return CatalogueProblemLine(problem, [](const char* english) { return std::string_view(english); });
}

std::string CatalogueProblemLine(const PipeCatalogue::FileProblem& problem, const PatternTranslation& translate) {
  std::string what = FilledText(translate(problem.problem.pattern), problem.problem.values);
  if (problem.problem.line <= 0)
    // TRANSLATORS: a problem of a whole file: the file's name, then the problem.
    return FilledText(translate(PatternToTranslate("%s: %s")), std::vector<std::string>{problem.file, std::move(what)});
  // TRANSLATORS: a problem at a line of a file: the file's name, the line's number, then the problem.
  return FilledText(translate(PatternToTranslate("%s:%s: %s")),
                    std::vector<std::string>{problem.file, std::to_string(problem.problem.line), std::move(what)});
}
