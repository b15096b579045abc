#include "ProcessTable.h"

#include "ChunkProcessor.h"
#include "CsvReader.h"
#include "CsvWriter.h"
#include "OrderedOutput.h"
#include "ParallelTable.h"
#include "SectionRow.h"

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
  for (;;) {
    switch (reader.Next(row)) {
      case CsvReader::Status::kNeedInput: {
        std::string_view chunk;
        if (!source.Read(chunk)) {
          sink.Complain("cannot read " + inputName + ": " + source.error());
          return false;
        }
        header.bytesRead += chunk.size();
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
        sink.Complain(inputName + ": the header is longer than " + std::to_string(options.maxRecordBytes) +
                      " bytes");
        return false;
      case CsvReader::Status::kEnd:
        sink.Complain(inputName + " is empty: a header row naming four of L, n, D, Q and h is needed");
        return false;
      case CsvReader::Status::kRow:
        if (!FindSectionColumns(row, options.added, header.columns, problem)) {
          sink.Complain(inputName + ": " + problem);
          return false;
        }
        if (reader.hadByteOrderMark()) header.text = "\xEF\xBB\xBF";
        {
          CsvWriter writer(header.text);
          WriteHeader(row, header.columns, writer);
        }
        header.rest = reader.remaining();
        header.nextLine = reader.line();
        return true;
      case CsvReader::Status::kError:
        break;
    }
    sink.Complain("malformed CSV in " + inputName + ": " + reader.error());
    return false;
  }
}

// One job: the records are read, computed and written on this thread, read by
// read, through one processor that carries a record from one read to the next.
void ProcessInOrder(TableSource& source, const Header& header, const TableOptions& options, OrderedOutput& output) {
  ChunkProcessor processor(header.columns, options.maxRecordBytes);
  ChunkResult result;
  std::string_view chunk = header.rest;
  bool last = header.inputEnded;
  std::uint64_t bytes = header.bytesRead;
  try {
    for (;;) {
      result.Clear();
      processor.Process(chunk, last, result);
      if (!output.Write(result, bytes) || last) return;
      if (!source.Read(chunk)) {
        output.ReadFailed(source.error());
        return;
      }
      bytes = chunk.size();
      last = chunk.empty();
    }
  } catch (const std::bad_alloc&) {
    output.OutOfMemory(output.line() - processor.linesIntoRecord());
  }
}

}  // namespace

int ProcessTable(TableSource& source, TableSink& sink, const std::string& inputName, const TableOptions& options) {
  try {
    Header header;
    if (!ReadHeader(source, sink, inputName, options, header)) return kFailed;
    OrderedOutput output(sink, inputName);
    output.StartAtLine(header.nextLine);
    if (!output.Write(header.text)) return kFailed;
    if (options.jobs > 1 && ProcessInParallel(source, header.columns, header.rest, header.inputEnded,
                                              header.bytesRead, options, output))
      return output.status();
    ProcessInOrder(source, header, options, output);
    return output.status();
  } catch (const std::bad_alloc&) {
    // Only the header's reading gets here; the records' own failures are placed in the output.
    char message[64];
    std::snprintf(message, sizeof message, "out of memory at line 1");
    sink.Complain(message);
    return kFailed;
  }
}
