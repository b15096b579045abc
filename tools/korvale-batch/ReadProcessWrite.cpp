#include "tools/korvale-batch/ReadProcessWrite.h"

#include "tools/korvale-batch/ChunkProcessor.h"

bool ReadProcessWrite(TableSource& source, const SectionColumns& columns, std::size_t maxRecordBytes,
                      OrderedOutput& output, PendingInput& pending, bool untilRecordEnds) {
  ChunkProcessor processor(columns, maxRecordBytes);
  ChunkResult result;
  for (;;) {
    result.Clear();
    pending.bytes.remove_prefix(processor.Process(pending.bytes, pending.ended, result, untilRecordEnds));
    // What is left over is counted by whoever reads it next.
    const std::uint64_t used = pending.inputBytes - pending.bytes.size();
    pending.inputBytes = pending.bytes.size();
    if (!output.Write(result, used)) return false;
    if (untilRecordEnds && processor.stoppedAfterRecord()) return true;
    // A part cut for its diagnostics: the rest of the bytes in hand next.
    if (processor.stoppedForDiagnostics()) continue;
    if (pending.ended) return true;
    if (!source.Read(pending.bytes)) {
      output.ReadFailed(source.error());
      return false;
    }
    pending.ended = pending.bytes.empty();
    pending.inputBytes = pending.bytes.size();
  }
}
