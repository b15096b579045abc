// The batch tool's table processing on any bytes: nothing is lost silently.
// Every record read is in the output (computed, copied or blank) and each
// refused one has a diagnostic; malformed input stops with a diagnostic naming
// its line; and how the input is split into reads changes nothing.
#include "FuzzCheck.h"

#include "CsvReader.h"
#include "CsvWriter.h"
#include "SectionRow.h"
#include "Utf8Validator.h"
#include "form/ParseFieldNumber.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

enum class Kind { kHeader, kComputed, kRefused, kBlank };

struct Record {
  std::vector<std::string> cells;
  long line = 0;
  Kind kind = Kind::kBlank;
};

struct Run {
  std::string output;
  std::vector<std::string> diagnostics;
  std::vector<Record> records;
  SectionColumns columns;
  bool malformed = false;
  long malformedLine = 0;
  int status = 0;  // as the tool's exit status: 0 all computed, 1 some refused, 2 failed
};

std::vector<std::string> Cells(const CsvRow& row) {
  std::vector<std::string> cells;
  for (std::size_t i = 0; i < row.size(); ++i) cells.emplace_back(row.cell(i));
  return cells;
}

// The tool's loop over the library, reading `chunk` bytes at a time.
Run Process(std::string_view input, std::size_t chunk) {
  Run run;
  CsvWriter writer(run.output);
  CsvReader reader;
  CsvRow row;
  std::string problem;
  bool haveHeader = false;
  bool anyRefused = false;
  std::size_t offset = 0;
  for (;;) {
    const CsvReader::Status status = reader.Next(row);
    if (status == CsvReader::Status::kNeedInput) {
      if (offset == input.size()) {
        reader.FinishInput();
      } else {
        const std::size_t size = std::min(chunk, input.size() - offset);
        reader.Feed(input.substr(offset, size));
        offset += size;
      }
      continue;
    }
    if (status == CsvReader::Status::kError) {
      run.malformed = true;
      run.diagnostics.push_back(reader.error());
      run.malformedLine = std::atol(reader.error().c_str() + (reader.error().rfind("line ", 0) == 0 ? 5 : 0));
      run.status = 2;
      return run;
    }
    if (status == CsvReader::Status::kEnd) break;

    Record record{Cells(row), row.line(), Kind::kHeader};
    if (!haveHeader) {
      if (!FindSectionColumns(row, run.columns, problem)) {
        run.diagnostics.push_back(problem);
        run.status = 2;
        return run;
      }
      // As the tool does: a byte order mark read is written back.
      if (reader.hadByteOrderMark()) run.output.append("\xEF\xBB\xBF");
      WriteHeader(row, writer);
      haveHeader = true;
    } else {
      switch (WriteSectionRow(run.columns, row, writer, problem)) {
        case RowOutcome::kComputed: record.kind = Kind::kComputed; break;
        case RowOutcome::kBlank: record.kind = Kind::kBlank; break;
        case RowOutcome::kRefused:
          record.kind = Kind::kRefused;
          anyRefused = true;
          run.diagnostics.push_back("line " + std::to_string(row.line()) + ": " + problem);
          break;
      }
    }
    run.records.push_back(std::move(record));
  }
  if (!haveHeader) {
    run.diagnostics.push_back("empty input");
    run.status = 2;
    return run;
  }
  run.status = anyRefused ? 1 : 0;
  return run;
}

bool IsUtf8(std::string_view text) {
  Utf8Validator utf8;
  for (char c : text)
    if (!utf8.Accept(static_cast<std::uint8_t>(c))) return false;
  return utf8.AtBoundary();
}

std::string CheckRun(std::string_view input, const Run& run) {
  const std::string prefix = "korvale-batch on " + Escaped(input) + ": ";
  for (const std::string& diagnostic : run.diagnostics) {
    if (diagnostic.empty() || diagnostic.find_first_of("\r\n") != std::string::npos)
      return prefix + "a diagnostic that is empty or not one line: " + Escaped(diagnostic);
    if (!IsUtf8(diagnostic)) return prefix + "a diagnostic that is not UTF-8: " + Escaped(diagnostic);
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
  std::size_t refused = 0;
  for (std::size_t i = 0; i < run.records.size(); ++i) {
    const Record& in = run.records[i];
    const std::string where = prefix + "the record of line " + std::to_string(in.line);
    const CsvReader::Status status = reader.Next(row);
    if (status != CsvReader::Status::kRow)
      return where + " is missing from the output" +
             (status == CsvReader::Status::kError ? " (" + reader.error() + ")" : std::string());
    const std::vector<std::string> out = Cells(row);
    const std::vector<std::size_t> inputs = {run.columns.L, run.columns.n, run.columns.D, run.columns.Q};
    auto isInput = [&](std::size_t k) { return std::find(inputs.begin(), inputs.end(), k) != inputs.end(); };
    switch (in.kind) {
      case Kind::kHeader:
      case Kind::kComputed:
        if (out.size() != in.cells.size() + 1 || out.back().empty()) return where + " lacks its column h";
        for (std::size_t k = 0; k < in.cells.size(); ++k) {
          if (in.kind == Kind::kComputed && isInput(k)) {
            if (!ParseFieldNumber(in.cells[k])) return where + " was computed from a cell that is not a number";
            if (out[k].empty()) return where + " has an input written empty";
          } else if (out[k] != in.cells[k]) {
            return where + " has cell " + std::to_string(k + 1) + " changed to " + Escaped(out[k]);
          }
        }
        if (in.kind == Kind::kHeader && out.back() != "h") return where + ": the last header cell is not h";
        break;
      case Kind::kRefused: {
        ++refused;
        const bool linesUp = in.cells.size() == run.columns.count;
        std::vector<std::string> want = in.cells;
        if (linesUp) want.emplace_back();
        if (out != want) return where + " was refused but not copied unchanged";
        if (linesUp) {
          bool anyBad = false;
          for (std::size_t k : inputs) anyBad = anyBad || !ParseFieldNumber(in.cells[k]);
          if (!anyBad) return where + " was refused though its four inputs are numbers";
        }
        break;
      }
      case Kind::kBlank:
        if (out.size() != 1 || !out[0].empty()) return where + " was blank but is not blank in the output";
        break;
    }
  }
  if (reader.Next(row) != CsvReader::Status::kEnd) return prefix + "the output has more records than the input";
  if (run.diagnostics.size() != refused + (run.malformed ? 1 : 0))
    return prefix + "diagnostics and refused records do not match one to one";
  if (!run.malformed && run.status != (refused > 0 ? 1 : 0)) return prefix + "the exit status does not fit the records";
  return {};
}

bool Same(const Run& a, const Run& b) {
  return a.output == b.output && a.diagnostics == b.diagnostics && a.status == b.status;
}

}  // namespace

std::string CheckBatchCsv(std::string_view bytes) {
  const Run whole = Process(bytes, bytes.size() + 1);
  if (std::string problem = CheckRun(bytes, whole); !problem.empty()) return problem;
  // Records and UTF-8 sequences split between reads must come out the same.
  for (std::size_t chunk : {std::size_t{1}, std::size_t{7}}) {
    if (!Same(whole, Process(bytes, chunk)))
      return "korvale-batch on " + Escaped(bytes) + ": reading " + std::to_string(chunk) +
             " bytes at a time changes the result";
  }
  return {};
}
