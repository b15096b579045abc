#include "tools/korvale-batch/ProcessTable.h"

#include "base/Translation.h"
#include "calc/MessagePattern.h"

#include "tools/korvale-batch/ChunkProcessor.h"
#include "tools/korvale-batch/CsvReader.h"
#include "tools/korvale-batch/CsvWriter.h"
#include "tools/korvale-batch/OrderedOutput.h"
#include "tools/korvale-batch/ParallelTable.h"
#include "tools/korvale-batch/ReadProcessWrite.h"
#include "tools/korvale-batch/SectionRow.h"

#include <new>

namespace {

// The header and where the records after it begin.
struct Header {
  SectionColumns columns;
  std::string text;         // as written back, the computed and added columns appended
  std::string_view rest;    // the bytes read past the header
  bool inputEnded = false;  // nothing follows rest
  long nextLine = 2;
  std::uint64_t bytesRead = 0;
};

// Reads up to the end of the header record; false, reported, when the table
// cannot start.
bool ReadHeader(TableSource& source, TableSink& sink, const std::string& inputName, const TableOptions& options,
                Header& header) {
  CsvReader reader(options.maxRecordBytes);
  CsvRow row;
  std::string problem;
  std::string start;  // the input's first two bytes, to tell UTF-16 by its byte order mark
  for (;;) {
    switch (reader.Next(row)) {
      case CsvReader::Status::kNeedInput: {
        std::string_view chunk;
        if (!source.Read(chunk)) {
          sink.Complain(FilledText(Translated("cannot read %s: %s"), {inputName, source.error()}));
          return false;
        }
        header.bytesRead += chunk.size();
        start.append(chunk.substr(0, 2 - start.size()));
        if (chunk.empty()) {
          header.inputEnded = true;
          reader.FinishInput();
        } else {
          reader.Feed(chunk);
        }
        continue;
      }
      case CsvReader::Status::kRawPart:
        // Either the unclosed rest of the input before its error, or a long header.
        if (reader.failed()) break;
        [[fallthrough]];
      case CsvReader::Status::kLongRecord:
        sink.Complain(FilledText(Translated("%s: the header is longer than %s bytes"),
                                 {inputName, std::to_string(options.maxRecordBytes)}));
        return false;
      case CsvReader::Status::kEnd:
        sink.Complain(FilledText(Translated("%s is empty: a header row naming four of L, %s, D, Q and h is needed"),
                                 {inputName, InfoOf(options.choice.formula).coefficientColumn}));
        return false;
      case CsvReader::Status::kRow:
        if (!FindSectionColumns(row, options.added, header.columns, problem, options.choice)) {
          sink.Complain(FilledText(Translated("%s: %s"), {inputName, problem}));
          return false;
        }
        header.columns.series = options.series;
        header.columns.velocity = options.velocity;
        if (reader.hadByteOrderMark()) header.text = "\xEF\xBB\xBF";
        {
          CsvWriter writer(header.text);
          WriteHeader(row, header.columns, writer);
        }
        header.rest = reader.remaining();
        header.nextLine = reader.line();
        return true;
      case CsvReader::Status::kError: break;
    }
    // The first two bytes tell UTF-16 however the input came in reads: the
    // reader may refuse the first before the second has arrived.
    for (std::string_view more; start.size() < 2 && !header.inputEnded;) {
      if (!source.Read(more) || more.empty()) break;
      start.append(more.substr(0, 2 - start.size()));
    }
    if (start == "\xFF\xFE" || start == "\xFE\xFF") {
      sink.Complain(FilledText(Translated("%s is UTF-16, not UTF-8 (PowerShell 5.1's > writes UTF-16): convert it, "
                                          "with iconv -f UTF-16 -t UTF-8, or in PowerShell with Get-Content FILE | "
                                          "Set-Content -Encoding UTF8 NEWFILE"),
                               {inputName}));
      return false;
    }
    sink.Complain(FilledText(Translated("malformed CSV in %s: %s"), {inputName, reader.error()}));
    return false;
  }
}

}  // namespace

unsigned JobsMemoryHolds(unsigned wanted, std::uint64_t memory) {
  if (memory == 0) return wanted;
  const std::uint64_t held = memory / 4 / kMostMemoryPerJob;
  return held >= wanted ? wanted : held > 0 ? static_cast<unsigned>(held) : 1;
}

ExitStatus ProcessTable(TableSource& source, TableSink& sink, const std::string& inputName,
                        const TableOptions& options) {
  OrderedOutput output(sink, inputName);
  try {
    Header header;
    if (!ReadHeader(source, sink, inputName, options, header)) return kFailed;
    output.StartAtLine(header.nextLine);
    if (!output.Write(header.text)) return kFailed;
    if (options.jobs > 1 &&
        ProcessInParallel(source, header.columns, header.rest, header.inputEnded, header.bytesRead, options, output))
      return output.status();
    // One job: read by read, on this thread.
    PendingInput pending{header.rest, header.inputEnded, header.bytesRead};
    ReadProcessWrite(source, header.columns, options.maxRecordBytes, output, pending, false);
  } catch (const std::bad_alloc&) {
    // The one place memory running out is handled, on whichever thread it ran
    // out: the other threads hand it here once they have stopped.
    output.OutOfMemory();
  }
  return output.status();
}
