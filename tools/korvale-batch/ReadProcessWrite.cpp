#include "ReadProcessWrite.h"

#include "ChunkProcessor.h"

bool ReadProcessWrite(TableSource& source, const SectionColumns& columns, std::size_t maxRecordBytes,
                      OrderedOutput& output, PendingInput& pending, bool untilRecordEnds) {
  ChunkProcessor processor(columns, maxRecordBytes);
  ChunkResult result;
  for (;;) {
    result.Clear();
    pending.bytes.remove_prefix(processor.Process(pending.bytes, pending.ended, result, untilRecordEnds));
    // What is left over is counted by whoever reads it next.
    if (!output.Write(result, pending.inputBytes - pending.bytes.size())) return false;
    if (pending.ended || (untilRecordEnds && processor.stoppedAfterRecord())) return true;
    if (!source.Read(pending.bytes)) {
      output.ReadFailed(source.error());
      return false;
    }
    pending.ended = pending.bytes.empty();
    pending.inputBytes = pending.bytes.size();
  }
}
