#include "ParallelTable.h"

#include "ChunkProcessor.h"
#include "OperatingSystem.h"
#include "ReadProcessWrite.h"
#include "RecordBoundary.h"

#include <cstdint>
#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// One stretch of the input on its way through: filled by the reader, processed
// by a worker, written by the writer, then filled again.
struct Slot {
  std::string input;  // whole records, the last one perhaps without its line end when `last`
  bool last = false;
  std::uint64_t inputBytes = 0;  // the input it stands for, for the progress line
  bool readFailed = false;       // reading stopped after this slot's input ...
  std::string readError;         // ... for this reason
  ChunkResult result;
  std::exception_ptr failure;  // what its worker threw instead
  bool done = false;
  bool part = false;  // `result` is a part of the stretch (cut for its diagnostics); more follows
};

// A failure on a worker's or the writer's thread (memory running out) stops
// the table in input order and is thrown again on the reading thread, which
// handles it as if it had been its own.
class Pipeline {
public:
  Pipeline(TableSource& source, const SectionColumns& columns, const TableOptions& options, OrderedOutput& output)
      : source_(source), columns_(columns), options_(options), output_(output), slots_(2 * options.jobs) {}
  ~Pipeline() { Finish(); }

  // False when the threads cannot all be started; then none runs.
  bool Start();
  // Cuts the input into slots until it ends or the writer stops; then waits for the threads.
  void Read(std::string_view rest, bool inputEnded, std::uint64_t headerBytes);

private:
  Slot* AcquireSlot();
  void Publish();
  bool Drain();
  bool FillSlot(Slot& slot, std::string& carry, bool& ended);
  bool ProcessHereUntilRecordEnds(Slot& slot, bool& ended, std::string& carry);
  void Finish();
  void Work();
  bool HandOverPart(Slot& slot);
  void WriteInOrder();

  TableSource& source_;
  const SectionColumns& columns_;
  const TableOptions& options_;
  OrderedOutput& output_;

  // One lock; a condition for each kind of waiter, so that a change wakes only
  // the threads it concerns.
  os::Lock mutex_;
  os::Condition slotFree_;     // the reader: a slot written out
  os::Condition workWaiting_;  // the workers: a slot filled
  os::Condition resultDone_;   // the writer: a slot processed
  os::Condition partWritten_;  // a worker: its slot's part written out
  std::vector<Slot> slots_;
  std::uint64_t filled_ = 0;   // slots handed over so far
  std::uint64_t claimed_ = 0;  // of those, taken by a worker
  std::uint64_t written_ = 0;  // of those, written out
  bool inputDone_ = false;
  bool stop_ = false;
  std::exception_ptr failure_;  // the first a worker or the writer threw
  Slot* inHand_ = nullptr;      // acquired by the reader and not handed over
  std::vector<std::thread> threads_;
};

bool Pipeline::Start() {
  try {
    threads_.emplace_back(&Pipeline::WriteInOrder, this);
    for (unsigned i = 0; i < options_.jobs; ++i) threads_.emplace_back(&Pipeline::Work, this);
    return true;
  } catch (const std::exception&) {
    // Too few resources for threads (an address-space limit, say): one job instead.
  }
  Finish();
  return false;
}

// Also on the way out when reading threw: the whole records of the slot in
// hand still go through, after the ones before them.
void Pipeline::Finish() {
  if (inHand_ != nullptr) Publish();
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
  slot.readFailed = false;
  slot.failure = nullptr;
  slot.done = false;
  slot.part = false;
  inHand_ = &slot;
  return &slot;
}

void Pipeline::Publish() {
  {
    std::lock_guard lock(mutex_);
    ++filled_;
    inHand_ = nullptr;
  }
  workWaiting_.notify_one();
}

// Waits until everything handed over is written; false when the table stopped.
bool Pipeline::Drain() {
  std::unique_lock lock(mutex_);
  slotFree_.wait(lock, [&] { return stop_ || written_ == filled_; });
  return !stop_;
}

// A record with no end in sight: it may be long, or a quote may be open to the
// end of the input. Once everything before it is written, it is read and written
// here, piece by piece, as with one job; `carry` gets what follows its end.
// False when the table stops.
bool Pipeline::ProcessHereUntilRecordEnds(Slot& slot, bool& ended, std::string& carry) {
  inHand_ = nullptr;  // its bytes go out from here
  if (!Drain()) return false;
  PendingInput pending{slot.input, ended, slot.inputBytes + slot.input.size()};
  if (!ReadProcessWrite(source_, columns_, options_.maxRecordBytes, output_, pending, true)) return false;
  ended = pending.ended;
  carry.assign(pending.bytes);
  return true;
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
    std::string_view chunk;
    if (!source_.Read(chunk)) {
      // The records read whole before still go through, then the error is reported.
      slot.readFailed = true;
      slot.readError = source_.error();
      break;
    }
    ended = chunk.empty();
    slot.input.append(chunk);
  }
  if (!ended && !slot.readFailed) {
    // Cut after the last record end; the rest starts the next slot.
    carry.assign(slot.input, boundary.last());
    slot.input.resize(boundary.last());
  }
  slot.last = ended;
  slot.inputBytes += slot.input.size();
  Publish();
  return !slot.readFailed;
}

void Pipeline::Read(std::string_view rest, bool inputEnded, std::uint64_t headerBytes) {
  std::string carry(rest);
  bool ended = inputEnded;
  while (!ended || !carry.empty()) {
    Slot* const slot = AcquireSlot();
    if (slot == nullptr) break;
    slot->inputBytes = headerBytes;  // the first slot's progress includes the header
    headerBytes = 0;
    if (!FillSlot(*slot, carry, ended)) break;
  }
  Finish();
  if (failure_) std::rethrow_exception(failure_);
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
    try {
      processor.Restart();
      std::string_view rest = slot->input;
      for (;;) {
        rest.remove_prefix(processor.Process(rest, slot->last, slot->result));
        if (!processor.stoppedForDiagnostics()) break;
        if (!HandOverPart(*slot)) return;
        slot->result.Clear();
      }
    } catch (...) {
      slot->failure = std::current_exception();
    }
    bool next = false;
    {
      std::lock_guard lock(mutex_);
      slot->done = true;
      next = slot == &slots_[written_ % slots_.size()];
    }
    if (next) resultDone_.notify_one();  // the writer waits for no other
  }
}

// Hands the part in the slot's result to the writer and waits until it has
// been written, so that the diagnostics of tiny refused records take no more
// memory than a part's; false when the table stopped instead.
bool Pipeline::HandOverPart(Slot& slot) {
  std::unique_lock lock(mutex_);
  slot.part = true;
  slot.done = true;
  if (&slot == &slots_[written_ % slots_.size()]) resultDone_.notify_one();
  partWritten_.wait(lock, [&] { return stop_ || !slot.part; });
  return !stop_;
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
    std::exception_ptr failure = slot->failure;
    bool goOn = false;
    const bool part = slot->part;
    if (!failure) {
      try {
        goOn = output_.Write(slot->result, part ? 0 : slot->inputBytes);
        if (goOn && !part && slot->readFailed) {
          output_.ReadFailed(slot->readError);
          goOn = false;
        }
      } catch (...) {
        failure = std::current_exception();
      }
    }
    if (part && goOn) {
      // The same slot again, once its worker has the next part.
      {
        std::lock_guard lock(mutex_);
        slot->part = false;
        slot->done = false;
      }
      partWritten_.notify_all();
      continue;
    }
    {
      std::lock_guard lock(mutex_);
      ++written_;
      if (!goOn) stop_ = true;
      if (failure && !failure_) failure_ = failure;
    }
    slotFree_.notify_one();
    if (!goOn) {
      slotFree_.notify_all();
      workWaiting_.notify_all();
      partWritten_.notify_all();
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
