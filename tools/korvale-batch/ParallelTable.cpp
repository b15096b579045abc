#include "tools/korvale-batch/ParallelTable.h"

#include "base/OperatingSystem.h"
#include "tools/korvale-batch/ChunkProcessor.h"
#include "tools/korvale-batch/ReadProcessWrite.h"
#include "tools/korvale-batch/RecordBoundary.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <string>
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
//
// Workers start as stretches wait for them, up to the jobs asked for: a short
// table starts as many threads as it has stretches, and each worker brings
// two slots' memory, taken before it starts. A worker that cannot start, or
// cannot get its memory, is one fewer: the table goes on with those that run,
// and with one job when not even the first can.
class Pipeline {
public:
  Pipeline(TableSource& source, const SectionColumns& columns, const TableOptions& options, OrderedOutput& output)
      : source_(source), columns_(columns), options_(options), output_(output), order_(2 * options.jobs),
        threads_(new os::Thread[options.jobs + 1]) {
    pool_.reserve(order_.size());
    free_.reserve(order_.size());
  }
  ~Pipeline() { Finish(); }

  // False when the writer and a first worker cannot be started; then none runs.
  bool Start();
  // Cuts the input into slots until it ends or the writer stops; then waits for the threads.
  void Read(std::string_view rest, bool inputEnded, std::uint64_t headerBytes);

private:
  Slot* AcquireSlot();
  void Publish();
  bool Drain();
  bool FillSlot(Slot& slot, std::string& carry, bool& ended);
  bool ProcessHereUntilRecordEnds(Slot& slot, bool& ended, std::string& carry);
  bool StartWorker();
  void Finish();
  void Work();
  bool HandOverPart(Slot& slot);
  void WriteInOrder();
  Slot& InOrder(std::uint64_t sequence) { return *order_[sequence % order_.size()]; }

  TableSource& source_;
  const SectionColumns& columns_;
  const TableOptions& options_;
  OrderedOutput& output_;

  // One lock; a condition for each kind of waiter, so that a change wakes only
  // the threads it concerns.
  os::Lock mutex_;
  os::Condition slotFree_;                   // the reader: a slot written out
  os::Condition workWaiting_;                // the workers: a slot filled
  os::Condition resultDone_;                 // the writer: a slot processed
  os::Condition partWritten_;                // a worker: its slot's part written out
  os::Condition workerReady_;                // the reader: a worker has its memory, or could not get it
  std::vector<std::unique_ptr<Slot>> pool_;  // two for each worker that runs
  std::vector<Slot*> free_;                  // of those, the ones to fill
  std::vector<Slot*> order_;                 // the slots in flight, by their sequence number
  std::uint64_t filled_ = 0;                 // slots handed over so far
  std::uint64_t claimed_ = 0;                // of those, taken by a worker
  std::uint64_t written_ = 0;                // of those, written out
  unsigned workers_ = 0;                     // workers started and not given up
  unsigned idle_ = 0;                        // of those, waiting for a slot
  unsigned starting_ = 0;                    // of those, not yet ready
  bool cannotGrow_ = false;                  // a worker could not start: no more are tried
  bool inputDone_ = false;
  bool stop_ = false;
  std::exception_ptr failure_;             // the first a worker or the writer threw
  Slot* inHand_ = nullptr;                 // acquired by the reader and not handed over
  std::unique_ptr<os::Thread[]> threads_;  // the writer, then the workers
  unsigned threadsStarted_ = 0;
};

bool Pipeline::Start() {
  if (!threads_[0].Start([](void* self) { static_cast<Pipeline*>(self)->WriteInOrder(); }, this)) return false;
  threadsStarted_ = 1;
  if (StartWorker()) return true;
  // Too few resources for threads (an address-space limit, say): one job instead.
  Finish();
  return false;
}

// Starts one more worker with its two slots' memory, and waits until it has its
// own; false, with no more workers tried, when it cannot.
bool Pipeline::StartWorker() {
  try {
    std::unique_ptr<Slot> slots[2];
    for (auto& slot : slots) {
      slot = std::make_unique<Slot>();
      slot->input.reserve(options_.chunkBytes + (options_.chunkBytes >> 2));
      slot->result.output.reserve(options_.chunkBytes + (options_.chunkBytes >> 2));
    }
    std::lock_guard lock(mutex_);
    for (auto& slot : slots) {
      free_.push_back(slot.get());
      pool_.push_back(std::move(slot));
    }
  } catch (const std::bad_alloc&) {
    std::lock_guard lock(mutex_);
    cannotGrow_ = true;
    return false;
  }
  {
    std::lock_guard lock(mutex_);
    ++workers_;
    ++starting_;
  }
  if (!threads_[threadsStarted_].Start([](void* self) { static_cast<Pipeline*>(self)->Work(); }, this)) {
    std::lock_guard lock(mutex_);
    --workers_;
    --starting_;
    cannotGrow_ = true;
    return false;
  }
  ++threadsStarted_;
  std::unique_lock lock(mutex_);
  workerReady_.wait(lock, [&] { return starting_ == 0; });
  return !cannotGrow_;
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
  for (unsigned i = 0; i < threadsStarted_; ++i) threads_[i].Join();
  threadsStarted_ = 0;
}

Slot* Pipeline::AcquireSlot() {
  std::unique_lock lock(mutex_);
  slotFree_.wait(lock, [&] { return stop_ || !free_.empty(); });
  if (stop_) return nullptr;
  Slot& slot = *free_.back();
  free_.pop_back();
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
  bool wanted = false;
  {
    std::lock_guard lock(mutex_);
    order_[filled_ % order_.size()] = inHand_;
    ++filled_;
    inHand_ = nullptr;
    // More stretches waiting than workers free to take them: another, if the jobs allow.
    wanted = filled_ - claimed_ > idle_ && workers_ < options_.jobs && !cannotGrow_ && !stop_;
  }
  workWaiting_.notify_one();
  if (wanted) StartWorker();
}

// Waits until everything handed over is written; false when the table stopped.
bool Pipeline::Drain() {
  std::unique_lock lock(mutex_);
  slotFree_.wait(lock, [&] { return stop_ || written_ == filled_; });
  return !stop_;
}

bool Pipeline::ProcessHereUntilRecordEnds(Slot& slot, bool& ended, std::string& carry) {
  {
    // Its bytes go out from here; the slot is for the next stretch.
    std::lock_guard lock(mutex_);
    inHand_ = nullptr;
    free_.push_back(&slot);
  }
  if (!Drain()) return false;
  PendingInput pending{slot.input, ended, slot.inputBytes + slot.input.size()};
  // The slot is not filled again before this returns: this thread fills them.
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
  // Its own memory first: a worker that cannot have it gives up, as one that
  // cannot start, before it takes any stretch.
  std::optional<ChunkProcessor> processor;
  try {
    processor.emplace(columns_, options_.maxRecordBytes);
    std::string first;
    first.reserve(std::size_t{16} << 10);
  } catch (const std::bad_alloc&) {
    processor.reset();
  }
  {
    std::lock_guard lock(mutex_);
    --starting_;
    if (!processor) {
      --workers_;
      cannotGrow_ = true;
    }
  }
  workerReady_.notify_all();
  if (!processor) return;
  for (;;) {
    Slot* slot = nullptr;
    {
      std::unique_lock lock(mutex_);
      ++idle_;
      workWaiting_.wait(lock, [&] { return stop_ || claimed_ < filled_ || inputDone_; });
      --idle_;
      if (stop_ || claimed_ == filled_) return;
      slot = &InOrder(claimed_++);
    }
    slot->result.Clear();
    try {
      processor->Restart();
      std::string_view rest = slot->input;
      for (;;) {
        rest.remove_prefix(processor->Process(rest, slot->last, slot->result));
        if (!processor->stoppedForDiagnostics()) break;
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
      next = slot == &InOrder(written_);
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
  if (&slot == &InOrder(written_)) resultDone_.notify_one();
  partWritten_.wait(lock, [&] { return stop_ || !slot.part; });
  return !stop_;
}

void Pipeline::WriteInOrder() {
  for (;;) {
    Slot* slot = nullptr;
    {
      std::unique_lock lock(mutex_);
      resultDone_.wait(lock, [&] {
        return stop_ || (written_ < filled_ && InOrder(written_).done) || (inputDone_ && written_ == filled_);
      });
      if (stop_ || written_ == filled_) return;
      slot = &InOrder(written_);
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
      free_.push_back(slot);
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
