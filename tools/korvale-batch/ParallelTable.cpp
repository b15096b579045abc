#include "ParallelTable.h"

#include "ChunkProcessor.h"
#include "RecordBoundary.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <new>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace {

// One stretch of the input on its way through: filled by the reader, processed
// by a worker, written by the writer, then filled again.
struct Slot {
  std::string input;  // whole records, the last one perhaps without its line end when `last`
  bool last = false;
  std::uint64_t inputBytes = 0;  // the input it stands for, for the progress line
  std::string readError;  // why reading stopped in this slot
  ChunkResult result;
  bool done = false;
};

class Pipeline {
public:
  Pipeline(TableSource& source, const SectionColumns& columns, const TableOptions& options, OrderedOutput& output)
      : source_(source), columns_(columns), options_(options), output_(output), slots_(2 * options.jobs) {}

  // False when the threads cannot all be started; then none runs.
  bool Start();
  // Cuts the input into slots until it ends or the writer stops; then waits for the threads.
  void Read(std::string_view rest, bool inputEnded, std::uint64_t headerBytes);

private:
  Slot* AcquireSlot();
  void Publish();
  bool Drain();
  bool FillSlot(Slot& slot, std::string& carry, bool& ended);
  bool ReadMore(Slot& slot, bool& ended);
  bool ProcessHereUntilRecordEnds(Slot& slot, bool& ended, std::string& carry);
  bool EndHere(Slot& slot, bool outOfMemory);
  void Finish();
  void Work();
  void WriteInOrder();

  TableSource& source_;
  const SectionColumns& columns_;
  const TableOptions& options_;
  OrderedOutput& output_;

  // One lock; a condition for each kind of waiter, so that a change wakes only
  // the threads it concerns.
  std::mutex mutex_;
  std::condition_variable slotFree_;     // the reader: a slot written out
  std::condition_variable workWaiting_;  // the workers: a slot filled
  std::condition_variable resultDone_;   // the writer: a slot processed
  std::vector<Slot> slots_;
  std::uint64_t filled_ = 0;   // slots handed over so far
  std::uint64_t claimed_ = 0;  // of those, taken by a worker
  std::uint64_t written_ = 0;  // of those, written out
  bool inputDone_ = false;
  bool stop_ = false;
  std::vector<std::thread> threads_;
};

bool Pipeline::Start() {
  try {
    threads_.emplace_back(&Pipeline::WriteInOrder, this);
    for (unsigned i = 0; i < options_.jobs; ++i) threads_.emplace_back(&Pipeline::Work, this);
    return true;
  } catch (const std::system_error&) {
  } catch (const std::bad_alloc&) {
  }
  // Too few resources for threads (an address-space limit, say): one job instead.
  Finish();
  return false;
}

void Pipeline::Finish() {
  {
    std::lock_guard lock(mutex_);
    inputDone_ = true;
  }
  workWaiting_.notify_all();
  resultDone_.notify_all();
  for (std::thread& thread : threads_) thread.join();
  threads_.clear();
}

Slot* Pipeline::AcquireSlot() {
  std::unique_lock lock(mutex_);
  slotFree_.wait(lock, [&] { return stop_ || filled_ - written_ < slots_.size(); });
  if (stop_) return nullptr;
  Slot& slot = slots_[filled_ % slots_.size()];
  slot.input.clear();
  slot.last = false;
  slot.inputBytes = 0;
  slot.done = false;
  return &slot;
}

void Pipeline::Publish() {
  {
    std::lock_guard lock(mutex_);
    ++filled_;
  }
  workWaiting_.notify_one();
}

// Waits until everything handed over is written; false when the table stopped.
bool Pipeline::Drain() {
  std::unique_lock lock(mutex_);
  slotFree_.wait(lock, [&] { return stop_ || written_ == filled_; });
  return !stop_;
}

// Appends the next read to the slot; false, the error kept in the slot, when
// reading fails.
bool Pipeline::ReadMore(Slot& slot, bool& ended) {
  std::string_view chunk;
  if (!source_.Read(chunk)) {
    slot.readError = source_.error();
    return false;
  }
  ended = chunk.empty();
  slot.input.append(chunk);
  return true;
}

// A record with no end in sight: it may be long, or a quote may be open to the
// end of the input. Once everything before it is written, it is read and written
// here, piece by piece, by one processor, as with one job; `carry` gets what
// follows its end. False when the table stops.
bool Pipeline::ProcessHereUntilRecordEnds(Slot& slot, bool& ended, std::string& carry) {
  if (!Drain()) return false;
  ChunkProcessor processor(columns_, options_.maxRecordBytes);
  ChunkResult result;
  std::string_view pending = slot.input;
  std::uint64_t bytes = slot.inputBytes + pending.size();
  std::string_view chunk;
  for (;;) {
    result.Clear();
    const std::size_t used = processor.Process(pending, ended, result, true);
    if (!output_.Write(result, bytes)) return false;
    if (processor.stoppedAfterRecord() || ended) {
      carry.assign(pending.substr(used));
      return true;
    }
    if (!source_.Read(chunk)) {
      output_.ReadFailed(source_.error());
      return false;
    }
    ended = chunk.empty();
    pending = chunk;
    bytes = chunk.size();
  }
}

// Reading failed, or memory ran out: the records read whole before are still
// computed, and a long one still copied, as with one job; then the table stops.
bool Pipeline::EndHere(Slot& slot, bool outOfMemory) {
  if (!Drain()) return false;
  ChunkProcessor processor(columns_, options_.maxRecordBytes);
  ChunkResult result;
  processor.Process(slot.input, false, result);
  if (!output_.Write(result, slot.inputBytes + slot.input.size())) return false;
  if (outOfMemory) output_.OutOfMemory(output_.line() - processor.linesIntoRecord());
  else output_.ReadFailed(slot.readError);
  return false;
}

// Fills the slot with whole records, reading as needed, and hands it over;
// false when reading ends here.
bool Pipeline::FillSlot(Slot& slot, std::string& carry, bool& ended) {
  slot.input.swap(carry);
  carry.clear();
  RecordBoundary boundary;
  for (;;) {
    boundary.Scan(slot.input);
    if (ended || (slot.input.size() >= options_.chunkBytes && boundary.last() > 0)) break;
    // No record ends in sight: read it here rather than hold it whole. The slot
    // is not handed over; it takes what follows the record next.
    if (boundary.last() == 0 && slot.input.size() > options_.maxRecordBytes + 1)
      return ProcessHereUntilRecordEnds(slot, ended, carry);
    bool read = false;
    try {
      read = ReadMore(slot, ended);
    } catch (const std::bad_alloc&) {
      return EndHere(slot, true);
    }
    if (!read) return EndHere(slot, false);
  }
  if (!ended) {
    // Cut after the last record end; the rest starts the next slot.
    carry.assign(slot.input, boundary.last());
    slot.input.resize(boundary.last());
  }
  slot.last = ended;
  slot.inputBytes += slot.input.size();
  Publish();
  return true;
}

void Pipeline::Read(std::string_view rest, bool inputEnded, std::uint64_t headerBytes) {
  std::string carry(rest);
  bool ended = inputEnded;
  bool goOn = true;
  while (goOn && (!ended || !carry.empty())) {
    Slot* const slot = AcquireSlot();
    if (slot == nullptr) break;
    slot->inputBytes = headerBytes;  // the first slot's progress includes the header
    headerBytes = 0;
    try {
      goOn = FillSlot(*slot, carry, ended);
    } catch (const std::bad_alloc&) {
      // Somewhere past the slot's own reading: what was written stands.
      if (Drain()) output_.OutOfMemory(output_.line());
      goOn = false;
    }
  }
  Finish();
}

void Pipeline::Work() {
  ChunkProcessor processor(columns_, options_.maxRecordBytes);
  for (;;) {
    Slot* slot = nullptr;
    {
      std::unique_lock lock(mutex_);
      workWaiting_.wait(lock, [&] { return stop_ || claimed_ < filled_ || inputDone_; });
      if (stop_ || claimed_ == filled_) return;
      slot = &slots_[claimed_++ % slots_.size()];
    }
    slot->result.Clear();
    processor.Restart();
    processor.Process(slot->input, slot->last, slot->result);
    bool next = false;
    {
      std::lock_guard lock(mutex_);
      slot->done = true;
      next = slot == &slots_[written_ % slots_.size()];
    }
    if (next) resultDone_.notify_one();  // the writer waits for no other
  }
}

void Pipeline::WriteInOrder() {
  for (;;) {
    Slot* slot = nullptr;
    {
      std::unique_lock lock(mutex_);
      resultDone_.wait(lock, [&] {
        return stop_ || (written_ < filled_ && slots_[written_ % slots_.size()].done) ||
               (inputDone_ && written_ == filled_);
      });
      if (stop_ || written_ == filled_) return;
      slot = &slots_[written_ % slots_.size()];
    }
    bool goOn = false;
    try {
      goOn = output_.Write(slot->result, slot->inputBytes);
    } catch (const std::bad_alloc&) {
      output_.OutOfMemory(output_.line());
    }
    {
      std::lock_guard lock(mutex_);
      ++written_;
      if (!goOn) stop_ = true;
    }
    slotFree_.notify_one();
    if (!goOn) {
      slotFree_.notify_all();
      workWaiting_.notify_all();
    }
  }
}

}  // namespace

bool ProcessInParallel(TableSource& source, const SectionColumns& columns, std::string_view rest, bool inputEnded,
                       std::uint64_t bytesRead, const TableOptions& options, OrderedOutput& output) {
  Pipeline pipeline(source, columns, options, output);
  if (!pipeline.Start()) return false;
  pipeline.Read(rest, inputEnded, bytesRead - rest.size());
  return true;
}
