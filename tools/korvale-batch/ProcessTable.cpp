#include "ProcessTable.h"

#include "CsvReader.h"
#include "CsvWriter.h"
#include "SectionRow.h"


namespace {
constexpr std::size_t kFlushAt = std::size_t{1} << 16;
}  // namespace

int ProcessTable(TableSource& source, TableSink& sink, const std::string& inputName) {
  std::string pending;
  pending.reserve(2 * kFlushAt);  // a longer record grows it once
  CsvWriter writer(pending);
  CsvReader reader;
  CsvRow row;
  SectionColumns columns;
  std::string problem;
  bool haveHeader = false;
  bool anyRefused = false;

  auto flush = [&] {
    if (!sink.Write(pending)) {
      sink.Complain("cannot write the output: " + sink.error());
      return false;
    }
    pending.clear();
    return true;
  };

  for (;;) {
    const CsvReader::Status status = reader.Next(row);
    if (status == CsvReader::Status::kNeedInput) {
      std::string_view chunk;
      if (!source.Read(chunk)) {
        sink.Complain("cannot read " + inputName + ": " + source.error());
        flush();
        return kFailed;
      }
      if (chunk.empty()) reader.FinishInput();
      else reader.Feed(chunk);
      continue;
    }
    if (status == CsvReader::Status::kError) {
      if (flush()) sink.Complain("malformed CSV in " + inputName + ": " + reader.error());
      return kFailed;
    }
    if (status == CsvReader::Status::kEnd) break;

    if (!haveHeader) {
      if (!FindSectionColumns(row, columns, problem)) {
        sink.Complain(inputName + ": " + problem);
        return kFailed;
      }
      if (reader.hadByteOrderMark()) pending.append("\xEF\xBB\xBF");
      WriteHeader(row, writer);
      haveHeader = true;
    } else if (WriteSectionRow(columns, row, writer, problem) == RowOutcome::kRefused) {
      anyRefused = true;
      // Keep the diagnostics in step with the output that is already written.
      if (!flush()) return kFailed;
      sink.Complain("line " + std::to_string(row.line()) + ": " + problem);
    }
    if (pending.size() >= kFlushAt && !flush()) return kFailed;
  }

  if (!haveHeader) {
    sink.Complain(inputName + " is empty: a header row naming L, n, D and Q is needed");
    return kFailed;
  }
  if (!flush()) return kFailed;
  return anyRefused ? kSomeRefused : kAllComputed;
}
