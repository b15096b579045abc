#include "tools/korvale-batch/ChunkProcessor.h"

#include "base/Translation.h"
#include "calc/MessagePattern.h"

#include "tools/korvale-batch/CsvWriter.h"

namespace {

// Said as the bytes show it: cells that line up get empty appended ones.
std::string LongRecordProblem(std::size_t bound, bool linesUp) {
  return FilledText(linesUp ? Translated("record longer than %s bytes; copied without a computed value")
                            : Translated("record longer than %s bytes; copied unchanged"),
                    {std::to_string(bound)});
}

}  // namespace

ChunkProcessor::ChunkProcessor(const SectionColumns& columns, std::size_t maxRecordBytes)
    : columns_(columns), maxRecordBytes_(maxRecordBytes), reader_(maxRecordBytes, false) {}

void ChunkProcessor::Restart() { reader_ = CsvReader(maxRecordBytes_, false); }

std::size_t ChunkProcessor::Process(std::string_view bytes, bool last, ChunkResult& result, bool stopAfterRecord) {
  const long startLine = reader_.line();
  stoppedAfterRecord_ = false;
  stoppedForDiagnostics_ = false;
  reader_.Feed(bytes);
  if (last) reader_.FinishInput();
  Run(result, startLine, stopAfterRecord);
  result.lines += reader_.line() - startLine;
  // From the start of the record in progress to where reading stands.
  result.openLines = stoppedAfterRecord_ || stoppedForDiagnostics_ ? 0 : reader_.line() - row_.line();
  return bytes.size() - reader_.remaining().size();
}

void ChunkProcessor::Run(ChunkResult& result, long startLine, bool stopAfterRecord) {
  CsvWriter out(result.output);
  for (;;) {
    switch (reader_.Next(row_)) {
      case CsvReader::Status::kNeedInput:
      case CsvReader::Status::kEnd: return;
      case CsvReader::Status::kError:
        result.Add(TableDiagnostic::Kind::kMalformed, reader_.errorLine() - startLine, reader_.errorText());
        result.failed = true;
        return;
      case CsvReader::Status::kRawPart: result.output.append(reader_.rawPart()); continue;
      case CsvReader::Status::kLongRecord: {
        // Copied as it came, with empty appended cells when its cells line up, like any refused record.
        const bool linesUp = reader_.longRecordCells() == columns_.count;
        if (linesUp) result.output.append(columns_.appended(), ',');
        out.EndRow();
        ++result.records;
        result.Add(TableDiagnostic::Kind::kRefused, row_.line() - startLine,
                   LongRecordProblem(maxRecordBytes_, linesUp));
        break;
      }
      case CsvReader::Status::kRow:
        if (!row_.blank()) ++result.records;
        if (const RowOutcome outcome = WriteSectionRow(columns_, row_, out, problem_);
            outcome == RowOutcome::kRefused || outcome == RowOutcome::kIncomplete)
          result.Add(TableDiagnostic::Kind::kRefused, row_.line() - startLine, problem_);
        break;
    }
    if (stopAfterRecord) {
      stoppedAfterRecord_ = true;
      return;
    }
    if (result.diagnosticBytes() >= kDiagnosticBytesPerPart) {
      stoppedForDiagnostics_ = true;
      return;
    }
  }
}
