// korvale-batch: computes the missing quantity of every pipe section in a CSV table.

#include "calc/Formula.h"
#include "calc/PipeCatalogue.h"
#include "calc/WaterViscosity.h"
#include "catalogue/ReadPipeCatalogue.h"
#include "form/ParseFieldNumber.h"
#include "res/StandardSizes.h"
#include "res/Version.h"
#include "tools/korvale-batch/AddedColumns.h"
#include "tools/korvale-batch/CsvWriter.h"
#include "tools/korvale-batch/NameList.h"
#include "tools/korvale-batch/ProcessTable.h"
#include "tools/korvale-batch/ProgressLine.h"
#include "tools/korvale-batch/ShownText.h"

#include "base/OperatingSystem.h"
#include "base/ProgramPath.h"
#include "base/Translation.h"
#include "calc/MessagePattern.h"

#include <charconv>
#include <chrono>
#include <limits>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr const char* kName = "korvale-batch";
constexpr unsigned kMaxJobs = 1024;

// The usage text, a paragraph (or an option) to a message, so that each is
// translated whole; the blank lines between them are not the translator's.
constexpr const char* kUsageParts[] = {
    TextToTranslate("Usage: korvale-batch [OPTION]... [FILE]\n"),
    TextToTranslate("Computes the missing quantity of each pipe section in a CSV table: its head loss\n"
                    "h, or the diameter D, flow Q, length L or roughness n that an allowed h permits.\n"),
    "\n",
    TextToTranslate("Reads FILE, or standard input when FILE is absent or \"-\": UTF-8 CSV (RFC 4180)\n"
                    "whose header names four of the columns L (length, m), n (Manning roughness),\n"
                    "D (diameter, m), Q (flow, L/s) and h (head loss, m), in any order; other columns\n"
                    "are carried through. The fifth is computed and appended as the last column,\n"
                    "named as its quantity: without h, the head loss; without D, the smallest\n"
                    "diameter the calculator's field can show whose head loss is at most h; without\n"
                    "Q, L or n, the largest value whose head loss is at most h. The header is the\n"
                    "first line, and its names are exact (\" n\" is not n); a header naming all\n"
                    "five, or fewer than four, is refused. Writes the table to standard output with\n"
                    "the named quantities as the calculator shows them (15 significant digits, 6 for\n"
                    "D).\n"),
    "\n",
    TextToTranslate("A record with a value that is not a number, without an answer (a flow of 0 has\n"
                    "no smallest diameter, say), or with a different number of cells than the\n"
                    "header, is copied unchanged with the new cells empty (nothing is added when the\n"
                    "cells do not line up) and reported on standard error with the reason. So is a\n"
                    "record longer than 1048576 bytes, which is passed through as it is read, never\n"
                    "held whole. Diagnostics name the input line on which the record starts; the\n"
                    "header is line 1. Empty lines are copied. A quote left open is reported on the\n"
                    "line where it opens, after the rest of the input has been copied through.\n"),
    "\n",
    TextToTranslate("When standard error is a terminal and standard output is not, a run longer than\n"
                    "a second shows its progress on standard error.\n"),
    "\n",
    TextToTranslate("On Windows the tool reads and writes the same bytes as on Linux (UTF-8, records\n"
                    "ended by LF, a CRLF inside quotes kept) and opens file names in any letters; a\n"
                    "console shows the diagnostics as text whatever its code page, and a table typed\n"
                    "into it ends with Ctrl+Z. In PowerShell, name the input file rather than piping\n"
                    "it in, and write the output through cmd.exe:\n"
                    "    cmd /c \"korvale-batch t.csv > out.csv\"\n"
                    "since PowerShell's | and > before version 7.4 re-encode what a program writes.\n"),
    "\n",
    TextToTranslate("Options:\n"),
    TextToTranslate("  --add LIST  after the computed column, append the columns of LIST, any of v,\n"
                    "              i, dn, dj, hdn, vdn and pipe separated by commas, in the order\n"
                    "              given: v the flow velocity (m/s), i the hydraulic gradient\n"
                    "              (m/km), dn the smallest size of the pipe series (--pipe; by\n"
                    "              default the standard sizes DN 15 to 2000 as D = DN / 1000) whose\n"
                    "              head loss keeps within h, and its velocity within --vmax; of that\n"
                    "              size dj its inner diameter (mm), hdn its head loss (m), vdn its\n"
                    "              velocity (m/s) and pipe its name, such as \"PE100 SDR17 dn110\"\n"
                    "              (left empty and reported when no size does); each name once, and\n"
                    "              a list given twice is joined; a header that has such a column is\n"
                    "              refused\n"),
    TextToTranslate("  --pipe NAME size on the pipe series NAME: its sizes' inner diameters, as the\n"
                    "              D field holds them (default: nominal, D = DN / 1000)\n"),
    TextToTranslate("  --pipes     list the pipe series as CSV (name, title, material, standard and\n"
                    "              edition, class, sizes, file) and exit\n"),
    TextToTranslate("  --vmax V    a size qualifies only if its velocity is at most V m/s; with\n"
                    "              --vmax building, the building-supply bands: DN15-20 1.0 m/s,\n"
                    "              DN25-40 1.2, DN50-70 1.5, DN80 and up 1.8 (a dn series by the DN\n"
                    "              its dn stands for)\n"),
    // xgettext:no-c-format
    TextToTranslate("  --catalogue FILE\n"
                    "              read the pipe series of FILE as well (given again, each file);\n"
                    "              the series are also read from the installed folder and the\n"
                    "              user's, $XDG_DATA_HOME/korvale/pipes (~/.local/share/korvale/pipes)\n"
                    "              on Linux, %APPDATA%\\Korvale\\pipes on Windows; a refused file is\n"
                    "              reported with its line, and the other series stay usable\n"),
    TextToTranslate("  --formula F compute the head loss by formula F: korvale (the calculator's,\n"
                    "              the default), hazen-williams (outdoor mains, 10.67 q^1.852 /\n"
                    "              (C^1.852 d^4.87)), hazen-williams-building (building supply,\n"
                    "              105 C^-1.85 d^-4.87 q^1.85 kPa/m, taken to metres at 9.80665\n"
                    "              kPa/m), manning (full pipe, 10.2936 n^2 (Q^2/10^6) L/D^(16/3)) or\n"
                    "              darcy-weisbach (Colebrook-White, 64/Re up to Re 2000); the\n"
                    "              coefficient's column is then n, C (both Hazen-Williams forms), n\n"
                    "              or e (the wall's roughness in mm) in n's place\n"),
    TextToTranslate("  --temperature T\n"
                    "              the water's temperature for darcy-weisbach, 0 to 39 degrees\n"
                    "              Celsius (default 10): its viscosity, from the International\n"
                    "              Critical Tables\n"),
    TextToTranslate("  --jobs N    compute on N threads (default: the cores this process may use),\n"
                    "              at most one for each 32 MiB of the machine's memory (or of\n"
                    "              ulimit -v); the output is the same for every N; memory grows\n"
                    "              with N, never with the table: about 2 MiB a job, up to 8 MiB\n"
                    "              on records near 1048576 bytes\n"),
    TextToTranslate("  --quiet     show no progress line\n"),
    TextToTranslate("  --help      show this text and exit\n"),
    TextToTranslate("  --version   show the version and exit\n"),
    "\n",
    TextToTranslate("Sizing a pipe: for the section\n"
                    "    section,L,n,Q,h\n"
                    "    trunk main,1000,0.013,200,3\n"
                    "korvale-batch --add v,i,dn writes the diameter D that keeps its head loss within\n"
                    "3 m, the velocity and gradient at that D, and the standard size to order:\n"
                    "    section,L,n,Q,h,D,v,i,dn\n"
                    "    trunk main,1000,0.013,200,3,0.497069,1.03063943166775,3,500\n"),
    "\n",
    TextToTranslate("Exit status: 0 when every record was computed in full, 1 when some were refused\n"
                    "or have an empty dn, 2 on a usage error, a bad header, malformed CSV, an input\n"
                    "or output error, output onto the input file, or a lack of memory. When the\n"
                    "reader of standard output goes away, the tool stops at once without a message,\n"
                    "ended by SIGPIPE (status 141 in the shell), as cat and other filters do; on\n"
                    "Windows it exits with that same status, 141. Ctrl+C ends it at once.\n"),
};

std::string Usage() {
  std::string text;
  for (const char* part : kUsageParts) text += Translated(part);
  return text;
}

void Complain(std::string_view message) { os::WriteStandardError({kName, ": ", message, "\n"}); }

struct Options {
  std::optional<std::string> path;  // none for standard input
  unsigned jobs = 0;                // 0 until chosen
  bool quiet = false;
  std::vector<AddedColumn> added;
  bool listPipes = false;
  std::string pipe = "nominal";         // the series dn chooses from
  std::vector<std::string> catalogues;  // --catalogue files
  VelocityLimit velocity;
  Formula formula = Formula::kKorvale;
  double temperature = kDefaultWaterTemperature;
};

// The catalogue, read only when a run asks for more than the built-in series:
// a run without --pipes, --pipe and --catalogue touches no file of it.
bool NeedsCatalogue(const Options& options) {
  return options.listPipes || options.pipe != "nominal" || !options.catalogues.empty();
}

// Each refused catalogue file's problems, one line each.
void ReportCatalogueProblems(const PipeCatalogue& catalogue) {
  for (const PipeCatalogue::FileProblem& problem : catalogue.problems)
    Complain(FilledText(Translated("pipe catalogue: %s"), {CatalogueProblemLine(problem, [](const char* english) {
                          return Translated(std::string_view(english));
                        })}));
}

// The series as a CSV table: name, title, material, standard, class, sizes, file.
std::string PipesTable(const PipeCatalogue& catalogue) {
  std::string out;
  CsvWriter writer(out);
  for (const char* name : {"name", "title", "material", "standard", "class", "sizes", "file"}) writer.Cell(name);
  writer.EndRow();
  for (const PipeSeries& series : catalogue.series) {
    std::string sizes;
    for (const PipeSize& size : series.sizes) {
      if (!sizes.empty()) sizes += ' ';
      sizes += series.sizePrefix + std::to_string(size.nominal);
    }
    for (const std::string* cell :
         std::initializer_list<const std::string*>{&series.name, &series.title, &series.material, &series.standard,
                                                   &series.pressureClass, &sizes, &series.file})
      writer.Cell(*cell);
    writer.EndRow();
  }
  return out;
}

// A velocity limit's text: a positive number as a field reads it, or "building".
std::optional<VelocityLimit> ParseVelocityLimit(std::string_view text) {
  if (text == "building") return VelocityLimit{VelocityLimit::Kind::kBuildingSupply};
  const std::optional<double> value = ParseFieldNumber(text);
  if (!value || !(*value > 0) || *value == std::numeric_limits<double>::infinity()) return std::nullopt;
  return VelocityLimit{VelocityLimit::Kind::kMaximum, *value};
}

// The formulas' names as a list for a diagnostic: "korvale, ... or darcy-weisbach".
std::string FormulaNames() {
  std::vector<std::string_view> names;
  for (const Formula formula : kFormulas) names.emplace_back(InfoOf(formula).name);
  return NameList(names, Joined::kOr);
}

// Text written for --help and --version; a closed pipe ends quietly here too.
int Show(std::string_view text) {
  os::Error error;
  switch (os::WriteStandardOutput(text, error)) {
    case os::Written::kAll: return kAllComputed;
    case os::Written::kReaderGone: os::EndForGoneReader();
    case os::Written::kError: break;
  }
  Complain(FilledText(Translated("cannot write the output: %s"), {error.Text()}));
  return kFailed;
}

std::optional<unsigned> ParseJobs(std::string_view text) {
  unsigned jobs = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), jobs);
  if (error != std::errc() || end != text.data() + text.size() || jobs < 1 || jobs > kMaxJobs) return std::nullopt;
  return jobs;
}

// The value of option `name` given as "--name VALUE" or "--name=VALUE", moving
// `i` past it; false when `args[i]` is not that option.
bool OptionValue(std::string_view name, const std::vector<std::string>& args, std::size_t& i,
                 std::optional<std::string_view>& value) {
  const std::string_view arg = args[i];
  if (arg.substr(0, name.size()) != name) return false;
  if (arg.size() == name.size()) {
    value = i + 1 < args.size() ? std::optional<std::string_view>(args[++i]) : std::nullopt;
    return true;
  }
  if (arg[name.size()] != '=') return false;
  value = arg.substr(name.size() + 1);
  return true;
}

// -1 to go on, or the exit status.
int ParseArguments(const std::vector<std::string>& args, Options& options) {
  bool positional = false;
  bool endOfOptions = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (!endOfOptions && arg == "--help") return Show(Usage());
    if (!endOfOptions && arg == "--version") return Show(std::string(kName) + " " + KORVALE_VERSION_STRING + "\n");
    if (!endOfOptions && arg == "--") {
      endOfOptions = true;
      continue;
    }
    if (!endOfOptions && arg == "--quiet") {
      options.quiet = true;
      continue;
    }
    std::optional<std::string_view> value;
    if (!endOfOptions && OptionValue("--jobs", args, i, value)) {
      if (!value) {
        Complain(Translated("--jobs needs a number (try --help)"));
        return kFailed;
      }
      const std::optional<unsigned> jobs = ParseJobs(*value);
      if (!jobs) {
        Complain(FilledText(Translated("--jobs takes a whole number from 1 to %s, not %s"),
                            {std::to_string(kMaxJobs), ShownText(*value, '\'')}));
        return kFailed;
      }
      options.jobs = *jobs;
      continue;
    }
    if (!endOfOptions && OptionValue("--formula", args, i, value)) {
      const std::optional<Formula> formula = value ? FormulaNamed(*value) : std::nullopt;
      if (!formula) {
        Complain(value ? FilledText(Translated("--formula takes %s, not %s (try --help)"),
                                    {FormulaNames(), ShownText(*value, '\'')})
                       : FilledText(Translated("--formula takes %s (try --help)"), {FormulaNames()}));
        return kFailed;
      }
      options.formula = *formula;
      continue;
    }
    if (!endOfOptions && OptionValue("--temperature", args, i, value)) {
      const std::optional<double> celsius = value ? ParseFieldNumber(*value) : std::nullopt;
      if (!celsius || !(*celsius >= kLowestWaterTemperature && *celsius <= kHighestWaterTemperature)) {
        Complain(value ? FilledText(Translated("--temperature takes the water's temperature in degrees Celsius, 0 to "
                                               "39, not %s (try --help)"),
                                    {ShownText(*value, '\'')})
                       : Translated("--temperature takes the water's temperature in degrees Celsius, 0 to 39 (try "
                                    "--help)"));
        return kFailed;
      }
      options.temperature = *celsius;
      continue;
    }
    if (!endOfOptions && OptionValue("--add", args, i, value)) {
      std::string problem;
      if (!value) {
        Complain(Translated("--add needs a list of the columns v, i, dn, dj, hdn, vdn and pipe (try --help)"));
        return kFailed;
      }
      if (!ParseAddedColumns(*value, options.added, problem)) {
        Complain(FilledText(Translated("%s (try --help)"), {problem}));
        return kFailed;
      }
      continue;
    }
    if (!endOfOptions && arg == "--pipes") {
      options.listPipes = true;
      continue;
    }
    if (!endOfOptions && OptionValue("--pipe", args, i, value)) {
      if (!value || value->empty()) {
        Complain(Translated("--pipe needs the name of a pipe series (--pipes lists them)"));
        return kFailed;
      }
      options.pipe = *value;
      continue;
    }
    if (!endOfOptions && OptionValue("--catalogue", args, i, value)) {
      if (!value || value->empty()) {
        Complain(Translated("--catalogue needs a pipe catalogue file (try --help)"));
        return kFailed;
      }
      options.catalogues.emplace_back(*value);
      continue;
    }
    if (!endOfOptions && OptionValue("--vmax", args, i, value)) {
      const std::optional<VelocityLimit> limit = value ? ParseVelocityLimit(*value) : std::nullopt;
      if (!limit) {
        Complain(value ? FilledText(Translated("--vmax takes a velocity in m/s above 0, or building for the "
                                               "building-supply bands, not %s"),
                                    {ShownText(*value, '\'')})
                       : Translated("--vmax takes a velocity in m/s above 0, or building for the building-supply "
                                    "bands (try --help)"));
        return kFailed;
      }
      options.velocity = *limit;
      continue;
    }
    if (!endOfOptions && arg.size() > 1 && arg[0] == '-') {
      Complain(FilledText(Translated("unknown option %s (try --help)"), {ShownText(arg, '\'')}));
      return kFailed;
    }
    if (positional) {
      Complain(Translated("too many arguments: only one input file is read (try --help)"));
      return kFailed;
    }
    positional = true;
    if (arg != "-") options.path = args[i];
  }
  if (options.jobs == 0) options.jobs = os::UsableCores();
  return -1;
}

// The input file or standard input, in large reads.
class FileSource : public TableSource {
public:
  explicit FileSource(os::Input& input) : input_(input), buffer_(std::size_t{1} << 18) {}
  bool Read(std::string_view& chunk) override {
    std::size_t got = 0;
    if (!input_.Read(buffer_.data(), buffer_.size(), got, error_)) return false;
    chunk = std::string_view(buffer_.data(), got);
    return true;
  }
  std::string error() const override { return error_.Text(); }

private:
  os::Input& input_;
  std::vector<char> buffer_;
  os::Error error_;
};

// Standard output, written at once, so that a failed write is seen where it
// happens. Diagnostics and the progress line go to standard error.
class StandardOutput : public TableSink {
public:
  explicit StandardOutput(std::optional<ProgressLine> progress) : progress_(progress) {}

  bool Write(std::string_view bytes) override {
    switch (os::WriteStandardOutput(bytes, error_)) {
      case os::Written::kAll: return true;
      case os::Written::kReaderGone: ClearProgress(); os::EndForGoneReader();
      case os::Written::kError: break;
    }
    return false;
  }
  std::string error() const override { return error_.Text(); }
  void Complain(std::string_view message) override {
    ClearProgress();
    ::Complain(message);
  }
  void Progress(long records, std::uint64_t bytes) override {
    if (!progress_) return;
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start_;
    const std::string line = progress_->Update(records, bytes, elapsed.count());
    if (!line.empty()) os::DrawProgressLine(line);
  }
  void ClearProgress() {
    if (!progress_ || !progress_->shown()) return;
    os::DrawProgressLine({});
    progress_->Hidden();
  }

private:
  std::optional<ProgressLine> progress_;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  os::Error error_;
};

int Run(const std::vector<std::string>& args) {
  Options options;
  if (const int status = ParseArguments(args, options); status >= 0) return status;

  std::optional<PipeCatalogue> catalogue;
  const PipeSeries* series = nullptr;
  if (NeedsCatalogue(options)) {
    catalogue = ReadPipeCatalogue(ProgramPath(), options.catalogues, kStandardSizes);
    ReportCatalogueProblems(*catalogue);
    if (options.listPipes) {
      const int shown = Show(PipesTable(*catalogue));
      return shown == kAllComputed && !catalogue->problems.empty() ? kSomeRefused : shown;
    }
    series = FindPipeSeries(*catalogue, options.pipe);
    if (series == nullptr) {
      std::string names;
      for (const PipeSeries& known : catalogue->series)
        names += (names.empty() ? std::string() : Translated(", ")) + ShownText(known.name, '\'');
      Complain(
          FilledText(Translated("no pipe series named %s; the series are %s"), {ShownText(options.pipe, '\''), names}));
      return kFailed;
    }
  }

  os::Input input;
  std::string inputName = Translated("standard input");
  if (options.path) {
    inputName = "'" + *options.path + "'";
    os::Error error;
    switch (input.Open(*options.path, error)) {
      case os::Input::Opened::kYes: break;
      case os::Input::Opened::kCannotOpen:
        Complain(FilledText(Translated("cannot open %s: %s"), {inputName, error.Text()}));
        return kFailed;
      case os::Input::Opened::kCannotRead:
        Complain(FilledText(Translated("cannot read %s: %s"), {inputName, error.Text()}));
        return kFailed;
    }
  }
  // Writing the table onto the file it reads would read its own output without end.
  if (input.IsStandardOutput()) {
    Complain(FilledText(Translated("%s: input file is output file"), {inputName}));
    return kFailed;
  }
  std::optional<ProgressLine> progress;
  if (!options.quiet && os::StandardErrorIsTerminal() && !os::StandardOutputIsTerminal())
    progress.emplace(input.BytesLeft());

  FileSource source(input);
  StandardOutput output(progress);
  TableOptions table;
  table.jobs = JobsMemoryHolds(options.jobs, os::PhysicalMemory());
  table.added = options.added;
  table.series = series;
  table.velocity = options.velocity;
  table.choice = {options.formula, options.temperature};
  const int status = ProcessTable(source, output, inputName, table);
  output.ClearProgress();
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  os::PrepareProcess();
  os::ChooseLanguage();
  try {
    return Run(os::Arguments(argc, argv));
  } catch (const std::bad_alloc&) {
    Complain(Translated("out of memory"));
    return kFailed;
  }
}
