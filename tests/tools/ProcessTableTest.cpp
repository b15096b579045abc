// The table loop in process: streaming of long records, and failures of the
// source and the sink wherever they happen.
#include "tools/korvale-batch/ProcessTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <new>
#include <string>
#include <vector>

namespace {

// Gives `pieces` one after another; a piece may be produced late, by a function.
class ScriptedSource : public TableSource {
public:
  std::vector<std::function<bool(std::string&)>> pieces;  // false: a read error
  bool Read(std::string_view& chunk) override {
    if (next_ == pieces.size()) {
      chunk = {};
      return true;
    }
    if (!pieces[next_++](buffer_)) return false;
    chunk = buffer_;
    return true;
  }
  std::string error() const override { return "Input/output error"; }

private:
  std::string buffer_;
  std::size_t next_ = 0;
};

class CountingSink : public TableSink {
public:
  std::size_t written = 0;
  std::size_t failAfter = SIZE_MAX;  // bytes accepted before writes fail
  std::string head;                  // the first bytes written
  std::vector<std::string> complaints;
  bool Write(std::string_view bytes) override {
    if (written + bytes.size() > failAfter) return false;
    if (head.size() < 64) head.append(bytes.substr(0, 64 - head.size()));
    written += bytes.size();
    return true;
  }
  std::string error() const override { return "No space left on device"; }
  void Complain(std::string_view message) override { complaints.emplace_back(message); }
};

auto Piece(std::string text) {
  return [text](std::string& into) {
    into = text;
    return true;
  };
}

TEST(ProcessTable, LongRecordIsWrittenWhileItIsRead) {
  for (unsigned jobs : {1u, 4u}) {
    SCOPED_TRACE(jobs);
    ScriptedSource source;
    CountingSink sink;
    constexpr int kPieces = 128;  // 8 MiB of one cell, in 64 KiB reads
    source.pieces.push_back(Piece("L,n,D,Q\n"));
    std::size_t writtenBeforeLastPiece = 0;
    for (int i = 0; i < kPieces; ++i) {
      source.pieces.push_back([&, i](std::string& into) {
        if (i == kPieces - 1) writtenBeforeLastPiece = sink.written;
        into.assign(1 << 16, 'x');
        return true;
      });
    }
    source.pieces.push_back(Piece("\n1,1,1,1\n"));
    TableOptions options;
    options.jobs = jobs;
    EXPECT_EQ(ProcessTable(source, sink, "input", options), kSomeRefused);
    EXPECT_GT(writtenBeforeLastPiece, std::size_t{6} << 20) << "the record was held, not streamed";
    EXPECT_EQ(sink.written, 10 + (std::size_t{kPieces} << 16) + 1 + 19);
    EXPECT_EQ(sink.complaints, std::vector<std::string>{"line 2: record longer than 1048576 bytes; copied unchanged"});
  }
}

TEST(ProcessTable, ReadErrorAfterRecordsStillWritesThemOrSaysWhyNot) {
  for (unsigned jobs : {1u, 3u}) {
    SCOPED_TRACE(jobs);
    ScriptedSource source;
    source.pieces = {Piece("L,n,D,Q\n1,1,1,1\n"), [](std::string&) { return false; }};
    CountingSink sink;
    TableOptions options;
    options.jobs = jobs;
    EXPECT_EQ(ProcessTable(source, sink, "input", options), kFailed);
    EXPECT_EQ(sink.head, "L,n,D,Q,h\n1,1,1,1,1.067e-005\n");
    EXPECT_EQ(sink.complaints, std::vector<std::string>{"cannot read input: Input/output error"});

    // The same, with the output failing as the records before the error are written.
    ScriptedSource again;
    again.pieces = source.pieces;
    CountingSink full;
    full.failAfter = 10;
    EXPECT_EQ(ProcessTable(again, full, "input", options), kFailed);
    ASSERT_FALSE(full.complaints.empty());
    EXPECT_EQ(full.complaints.front(), "cannot write the output: No space left on device");
  }
}

TEST(ProcessTable, MemoryRunningOutIsOneLineWithTheRecordsLine) {
  for (unsigned jobs : {1u, 2u}) {
    SCOPED_TRACE(jobs);
    ScriptedSource source;
    source.pieces = {Piece("L,n,D,Q\n1,1,1,1\n2,"), [](std::string&) -> bool { throw std::bad_alloc(); }};
    CountingSink sink;
    TableOptions options;
    options.jobs = jobs;
    EXPECT_EQ(ProcessTable(source, sink, "input", options), kFailed);
    EXPECT_EQ(sink.complaints, std::vector<std::string>{"out of memory at line 3"});
  }
}

TEST(ProcessTable, MemoryRunningOutAsTheOutputIsWrittenIsTheSameOneLine) {
  // On the writer's thread with several jobs, on the calling thread with one:
  // the records written stand, and the line is the first record not written.
  for (unsigned jobs : {1u, 3u}) {
    SCOPED_TRACE(jobs);
    ScriptedSource source;
    source.pieces = {Piece("L,n,D,Q\n1,1,1,1\n2,2,2,2\n")};
    class ThrowingSink : public CountingSink {
    public:
      bool Write(std::string_view bytes) override {
        if (written > 0) throw std::bad_alloc();
        return CountingSink::Write(bytes);
      }
    } sink;
    TableOptions options;
    options.jobs = jobs;
    EXPECT_EQ(ProcessTable(source, sink, "input", options), kFailed);
    EXPECT_EQ(sink.head, "L,n,D,Q,h\n");
    EXPECT_EQ(sink.complaints, std::vector<std::string>{"out of memory at line 2"});
  }
}

TEST(ProcessTable, MemoryRunningOutOnceAStretchIsWrittenNamesTheLineAfterIt) {
  // The progress line is worded once a stretch is out: the stretch's records
  // and diagnostics stand, and a restart from the line named begins after them.
  for (unsigned jobs : {1u, 3u}) {
    SCOPED_TRACE(jobs);
    ScriptedSource source;
    source.pieces = {Piece("L,n,D,Q\n1,1,1,1\nx\n2,2,2,2\n")};
    class ProgressThrows : public CountingSink {
    public:
      void Progress(long, std::uint64_t) override { throw std::bad_alloc(); }
    } sink;
    TableOptions options;
    options.jobs = jobs;
    EXPECT_EQ(ProcessTable(source, sink, "input", options), kFailed);
    EXPECT_EQ(sink.head, "L,n,D,Q,h\n1,1,1,1,1.067e-005\nx\n2,2,2,2,8.47074154304073e-006\n");
    EXPECT_EQ(sink.complaints,
              (std::vector<std::string>{"line 3: the record has 1 cells, the header 4; copied unchanged",
                                        "out of memory at line 5"}));
  }
}

TEST(ProcessTable, JobsAreAsManyAsAQuarterOfTheMemoryHolds) {
  constexpr std::uint64_t kMiB = std::uint64_t{1} << 20;
  EXPECT_EQ(JobsMemoryHolds(64, 1024 * kMiB), 32u);
  EXPECT_EQ(JobsMemoryHolds(15, 1024 * kMiB), 15u);
  EXPECT_EQ(JobsMemoryHolds(1024, 24 * 1024 * kMiB), 768u);
  EXPECT_EQ(JobsMemoryHolds(8, 16 * kMiB), 1u) << "a small machine still gets one job";
  EXPECT_EQ(JobsMemoryHolds(8, 0), 8u) << "memory not known: as asked";
}

}  // namespace
