// The batch tool's table processing on any bytes: nothing is lost silently.
// Every record read is in the output (computed, copied or blank) and each
// refused one, or one with an added cell left empty, has a diagnostic; a record
// is refused only for a cell that is not a number or a quantity without an
// answer; malformed input stops with a diagnostic naming its line; and how the
// input is split into reads changes nothing.
#include "FuzzCheck.h"

#include "base/Utf8.h"
#include "calc/SolveMissingQuantity.h"
#include "form/ParseFieldNumber.h"
#include "tools/korvale-batch/CsvReader.h"
#include "tools/korvale-batch/ProcessTable.h"
#include "tools/korvale-batch/SectionRow.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

enum class Kind { kHeader, kComputed, kIncomplete, kRefused, kBlank };

struct Record {
  std::vector<std::string> cells;
  long line = 0;
  Kind kind = Kind::kBlank;
  bool tooLong = false;  // refused for its length alone
};

struct Run {
  std::string output;
  std::vector<std::string> diagnostics;
  std::vector<Record> records;
  SectionColumns columns;
  bool malformed = false;
  long malformedLine = 0;
  // For malformed input, the input from the failing record on: an unclosed quote
  // copies all of it, a long record cut by its error what was read of it.
  std::string failedRest;
  bool unclosedQuote = false;
  int status = 0;  // as the tool's exit status: 0 all computed, 1 some refused, 2 failed
};

std::vector<std::string> Cells(const CsvRow& row) {
  std::vector<std::string> cells;
  row.ForEachCell([&](std::string_view cell) { cells.emplace_back(cell); });
  return cells;
}

// The input handed over `chunk` bytes at a time.
class StringSource : public TableSource {
public:
  StringSource(std::string_view input, std::size_t chunk) : input_(input), chunk_(chunk) {}
  bool Read(std::string_view& chunk) override {
    chunk = input_.substr(0, chunk_);
    input_.remove_prefix(chunk.size());
    return true;
  }
  std::string error() const override { return {}; }

private:
  std::string_view input_;
  std::size_t chunk_;
};

class StringSink : public TableSink {
public:
  explicit StringSink(Run& run) : run_(run) {}
  bool Write(std::string_view bytes) override {
    run_.output.append(bytes);
    return true;
  }
  std::string error() const override { return {}; }
  void Complain(std::string_view message) override { run_.diagnostics.emplace_back(message); }

private:
  Run& run_;
};

// The line a "line N: ..." diagnostic names, or 0.
long NamedLine(const std::string& diagnostic) {
  const std::size_t at = diagnostic.find("line ");
  return at == std::string::npos ? 0 : std::atol(diagnostic.c_str() + at + 5);
}

// Whether a "line N: ..." diagnostic's reason begins with `reason`: a refusal
// quotes the cells it read, and a cell may hold any words.
bool HasReason(const std::string& diagnostic, std::string_view reason) {
  const std::size_t at = diagnostic.find(": ");
  return at != std::string::npos && diagnostic.compare(at + 2, reason.size(), reason) == 0;
}

// The tool's own table processing, reading `chunk` bytes at a time; the records
// it read are found again by reading the input apart from it.
Run Process(std::string_view input, std::size_t chunk, const TableOptions& options) {
  Run run;
  StringSource source(input, chunk);
  StringSink sink(run);
  run.status = ProcessTable(source, sink, "input", options);
  run.malformed = !run.diagnostics.empty() && run.diagnostics.back().rfind("malformed CSV in input: ", 0) == 0;
  if (run.malformed) run.malformedLine = NamedLine(run.diagnostics.back());
  if (run.status == kFailed && !run.malformed) return run;  // no usable header

  std::vector<long> refusedLines, longLines, incompleteLines;
  for (const std::string& diagnostic : run.diagnostics) {
    if (HasReason(diagnostic, "no answer for dn: ")) {
      incompleteLines.push_back(NamedLine(diagnostic));
      continue;
    }
    refusedLines.push_back(NamedLine(diagnostic));
    if (HasReason(diagnostic, "record longer than ")) longLines.push_back(NamedLine(diagnostic));
  }
  auto named = [](const std::vector<long>& lines, long line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  };
  CsvReader reader;
  reader.Feed(input);
  reader.FinishInput();
  CsvRow row;
  std::string problem;
  std::size_t recordStart = 0;
  for (CsvReader::Status status; (status = reader.Next(row)) != CsvReader::Status::kEnd;) {
    if (status != CsvReader::Status::kRow) {
      run.failedRest = input.substr(recordStart);
      run.unclosedQuote = reader.errorText().rfind("quoted cell not closed", 0) == 0;
      break;
    }
    recordStart = input.size() - reader.remaining().size();
    Record record{Cells(row), row.line(), Kind::kHeader};
    if (run.records.empty()) {
      FindSectionColumns(row, options.added, run.columns, problem);
    } else if (named(refusedLines, row.line())) {
      record.kind = Kind::kRefused;
      record.tooLong = named(longLines, row.line());
    } else if (named(incompleteLines, row.line())) {
      record.kind = Kind::kIncomplete;
    } else {
      record.kind = row.blank() ? Kind::kBlank : Kind::kComputed;
    }
    run.records.push_back(std::move(record));
  }
  return run;
}

std::string CheckRun(std::string_view input, const Run& run) {
  const std::string prefix = "korvale-batch on " + Escaped(input) + ": ";
  for (const std::string& diagnostic : run.diagnostics) {
    if (diagnostic.empty() || diagnostic.find_first_of("\r\n") != std::string::npos)
      return prefix + "a diagnostic that is empty or not one line: " + Escaped(diagnostic);
    if (!IsWellFormedUtf8(diagnostic)) return prefix + "a diagnostic that is not UTF-8: " + Escaped(diagnostic);
  }
  if (run.malformed && run.malformedLine < 1) return prefix + "the malformed-input diagnostic names no line";
  if (run.records.empty()) {
    if (run.status != 2 || run.diagnostics.empty()) return prefix + "no header, yet no failure";
    return {};
  }

  // The output reads back as CSV, one record for each record read.
  CsvReader reader;
  reader.Feed(run.output);
  reader.FinishInput();
  CsvRow row;
  std::size_t refused = 0, incomplete = 0;
  const SectionColumns& columns = run.columns;
  const auto unknown = static_cast<std::size_t>(columns.unknown);
  // The named quantities' cells of a record, read as their fields read them.
  auto values = [&](const std::vector<std::string>& cells, QuantityValues& value) {
    for (std::size_t k = 0; k < kQuantityCount; ++k) {
      if (k == unknown) continue;
      const std::optional<double> parsed = ParseFieldNumber(cells[columns.at[k]]);
      if (!parsed) return false;
      value[k] = *parsed;
    }
    return true;
  };
  for (std::size_t i = 0; i < run.records.size(); ++i) {
    const Record& in = run.records[i];
    const std::string where = prefix + "the record of line " + std::to_string(in.line);
    const CsvReader::Status status = reader.Next(row);
    if (status != CsvReader::Status::kRow)
      return where + " is missing from the output" +
             (status == CsvReader::Status::kError ? " (" + reader.error() + ")" : std::string());
    const std::vector<std::string> out = Cells(row);
    auto isInput = [&](std::size_t k) { return columns.quantityOf[k] != SectionColumns::kNotAQuantity; };
    switch (in.kind) {
      case Kind::kHeader:
      case Kind::kComputed:
      case Kind::kIncomplete: {
        if (out.size() != in.cells.size() + columns.appended()) return where + " lacks its appended columns";
        for (std::size_t k = 0; k < in.cells.size(); ++k) {
          if (in.kind != Kind::kHeader && isInput(k)) {
            if (!ParseFieldNumber(in.cells[k])) return where + " was computed from a cell that is not a number";
            if (out[k].empty()) return where + " has an input written empty";
          } else if (out[k] != in.cells[k]) {
            return where + " has cell " + std::to_string(k + 1) + " changed to " + Escaped(out[k]);
          }
        }
        std::vector<std::string> names = {std::string(FieldOf(columns.unknown).name)};
        for (const AddedColumn column : columns.added) names.emplace_back(AddedColumnName(column));
        for (std::size_t k = 0; k < names.size(); ++k) {
          const std::string& cell = out[in.cells.size() + k];
          if (in.kind == Kind::kHeader) {
            if (cell != names[k]) return where + ": appended header cell " + Escaped(cell) + " is not " + names[k];
          } else if (cell.empty() != (in.kind == Kind::kIncomplete && names[k] == "dn")) {
            return where + " has appended cell " + names[k] + (cell.empty() ? " empty" : " filled");
          }
        }
        if (in.kind == Kind::kIncomplete) ++incomplete;
        break;
      }
      case Kind::kRefused: {
        ++refused;
        const bool linesUp = in.cells.size() == columns.count;
        std::vector<std::string> want = in.cells;
        if (linesUp) want.resize(want.size() + columns.appended());
        if (out != want) return where + " was refused but not copied unchanged";
        QuantityValues value{};
        if (linesUp && !in.tooLong && values(in.cells, value) && SolveMissingQuantity(columns.unknown, value))
          return where + " was refused though its four quantities are numbers with an answer";
        break;
      }
      case Kind::kBlank:
        if (out.size() != 1 || !out[0].empty()) return where + " was blank but is not blank in the output";
        break;
    }
  }
  if (run.malformed) {
    // After the records: nothing, the rest of the input from an unclosed quote
    // on, or the start of a long record as far as it was read before its error.
    const std::string_view tail = reader.remaining();
    if (run.unclosedQuote ? tail != run.failedRest : run.failedRest.compare(0, tail.size(), tail) != 0)
      return prefix + "the output after the last record is not the input's rest: " + Escaped(tail);
  } else if (reader.Next(row) != CsvReader::Status::kEnd) {
    return prefix + "the output has more records than the input";
  }
  if (run.diagnostics.size() != refused + incomplete + (run.malformed ? 1 : 0))
    return prefix + "diagnostics and refused records do not match one to one";
  if (!run.malformed && run.status != (refused + incomplete > 0 ? 1 : 0))
    return prefix + "the exit status does not fit the records";
  return {};
}

bool Same(const Run& a, const Run& b) {
  return a.output == b.output && a.diagnostics == b.diagnostics && a.status == b.status;
}

}  // namespace

std::string CheckBatchCsv(std::string_view bytes) {
  const std::string prefix = "korvale-batch on " + Escaped(bytes) + ": ";
  // The default bound, and one small enough for these inputs to pass records
  // through, with every added column.
  TableOptions shortRecords;
  shortRecords.maxRecordBytes = 48;
  shortRecords.added = {AddedColumn::kStandardSize, AddedColumn::kVelocity, AddedColumn::kGradient};
  for (const TableOptions& bound : {TableOptions{}, shortRecords}) {
    const Run whole = Process(bytes, bytes.size() + 1, bound);
    if (std::string problem = CheckRun(bytes, whole); !problem.empty()) return problem;
    // Records and UTF-8 sequences split between reads must come out the same.
    for (std::size_t chunk : {std::size_t{1}, std::size_t{7}}) {
      if (!Same(whole, Process(bytes, chunk, bound)))
        return prefix + "reading " + std::to_string(chunk) + " bytes at a time changes the result";
    }
    // And so must any number of jobs, each taking a few bytes at a time.
    for (const auto& [jobs, chunkBytes] : {std::pair{2u, std::size_t{1}}, std::pair{3u, std::size_t{16}}}) {
      TableOptions parallel = bound;
      parallel.jobs = jobs;
      parallel.chunkBytes = chunkBytes;
      if (!Same(whole, Process(bytes, 7, parallel)))
        return prefix + std::to_string(jobs) + " jobs taking " + std::to_string(chunkBytes) +
               " bytes each change the result";
    }
  }
  return {};
}
