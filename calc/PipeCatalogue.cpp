#include "calc/PipeCatalogue.h"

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

// A shown value in a message: quoted, control characters as \xNN, and cut
// where it is long, so the message stays one readable line.
std::string Quoted(std::string_view text) {
  constexpr std::size_t kLongest = 40;
  std::size_t cut = text.size();
  if (cut > kLongest) {
    cut = kLongest;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // whole characters
  }
  std::string shown = "\"";
  for (const char c : text.substr(0, cut)) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7F) {
      shown += c;
      continue;
    }
    constexpr char kHex[] = "0123456789ABCDEF";
    shown += "\\x";
    shown += kHex[byte >> 4];
    shown += kHex[byte & 0xF];
  }
  if (cut < text.size()) shown += "...";
  return shown + '"';
}

// The length of the UTF-8 sequence at the start of `text`, 0 when it is not one.
std::size_t Utf8SequenceLength(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  std::uint32_t code = 0;
  if (lead >= 0xC2 && lead <= 0xDF) length = 2, code = lead & 0x1Fu;
  else if (lead >= 0xE0 && lead <= 0xEF) length = 3, code = lead & 0x0Fu;
  else if (lead >= 0xF0 && lead <= 0xF4) length = 4, code = lead & 0x07u;
  else return 0;
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    code = code << 6 | (byte(i) & 0x3Fu);
  }
  const std::uint32_t smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
  if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

// Splits one line into its cells: commas part them, a cell in double quotes may
// hold commas and "" for a quote. False, with `problem`, for a broken quote.
bool SplitCells(std::string_view line, std::vector<std::string>& cells, std::string& problem) {
  cells.clear();
  std::size_t i = 0;
  for (;;) {
    std::string cell;
    if (i < line.size() && line[i] == '"') {
      ++i;
      for (;;) {
        if (i >= line.size()) {
          problem = "a quoted cell is not closed on its line";
          return false;
        }
        if (line[i] == '"') {
          if (i + 1 < line.size() && line[i + 1] == '"') {
            cell += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        cell += line[i++];
      }
      if (i < line.size() && line[i] != ',') {
        problem = "a quoted cell is followed by more than a comma";
        return false;
      }
    } else {
      const std::size_t comma = line.find(',', i);
      const std::size_t end = comma == std::string_view::npos ? line.size() : comma;
      cell.assign(line.substr(i, end - i));
      if (cell.find('"') != std::string::npos) {
        problem = "a quote inside a cell that does not start with one";
        return false;
      }
      i = end;
    }
    cells.push_back(std::move(cell));
    if (i >= line.size()) return true;
    ++i;  // the comma
  }
}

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
    ParsedPipeSeries parsed;
    if (problems_.empty()) parsed.series = std::move(series_);
    parsed.problems = std::move(problems_);
    return parsed;
  }

 private:
  void Problem(int line, std::string what) { problems_.push_back({line, std::move(what)}); }

  void ReadLine(int line, std::string_view content) {
    for (std::size_t i = 0; i < content.size();) {
      const std::size_t length = Utf8SequenceLength(content.substr(i));
      if (length == 0) {
        Problem(line, "the line is not UTF-8 text (at byte " + std::to_string(i + 1) + ")");
        return;
      }
      i += length;
    }
    std::vector<std::string> cells;
    std::string problem;
    if (!SplitCells(content, cells, problem)) {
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
      Problem(line, "the row " + Quoted(key) + " has " + std::to_string(cells.size()) +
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
      Problem(line, "unknown key " + Quoted(key) +
                        "; the keys are name, title, material, standard, class, size, formula, coefficient, "
                        "coefficient source and source, then the row nominal,outside,wall,lining,inner");
      return;
    }
    if (!field->empty()) {
      Problem(line, "the key " + Quoted(key) + " is given twice");
      return;
    }
    if (value.empty()) {
      Problem(line, "the value of " + Quoted(key) + " is empty");
      return;
    }
    if (key == "size" && value != "DN" && value != "dn") {
      Problem(line, "the size is " + Quoted(value) + "; it is DN or dn");
      return;
    }
    if (key == "formula" && !IsKnownFormulaName(value)) {
      Problem(line, "unknown formula " + Quoted(value) +
                        "; the formulas are korvale, hazen-williams, hazen-williams-building, manning and "
                        "darcy-weisbach");
      return;
    }
    if (key == "coefficient" && !PipeDecimalTenThousandths(value)) {
      Problem(line, "the coefficient " + Quoted(value) + " is not a decimal number such as 140 or 0.013");
      return;
    }
    if (key == "name" && value.find(',') != std::string::npos) {
      Problem(line, "the name " + Quoted(value) + " holds a comma, which --pipe could not take apart");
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
      Problem(line, "the " + std::string(column) + " " + Quoted(text) +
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
      Problem(line, "the nominal size " + Quoted(cells[0]) + " is not a whole number from 1 to 100000");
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
      Problem(line, "the size " + cells[0] + " gives " + (outside ? "an outside diameter without a wall" :
                                                                     "a wall without an outside diameter"));
      return;
    }
    if (!outside && lining) {
      Problem(line, "the size " + cells[0] + " gives a lining without an outside diameter and a wall");
      return;
    }
    if (outside) {
      const std::int64_t bore = *outside - 2 * (*wall + lining.value_or(0));
      if (bore != *inner) {
        Problem(line, "the inner diameter " + cells[4] + " of size " + cells[0] + " is not " + cells[1] +
                          " - 2 x (" + cells[2] + (lining ? " + " + cells[3] : std::string()) +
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
  for (CatalogueProblem& problem : parsed.problems) catalogue.problems.push_back({std::string(file), std::move(problem)});
  if (!parsed.series) return;
  if (const PipeSeries* taken = FindPipeSeries(catalogue, parsed.series->name)) {
    catalogue.problems.push_back(
        {std::string(file), {0, "a series named " + Quoted(taken->name) + " is read already" +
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
