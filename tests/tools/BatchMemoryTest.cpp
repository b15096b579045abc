// korvale-batch's memory as a process: the bound a job keeps to on the table
// that holds the most beside its records (tiny refused records, each with its
// diagnostic), and, under an address-space limit, any number of jobs computing
// what one job computes there.
#include "BatchProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// What the process holds before any table: Wine's own libraries and heaps
// under Wine.
#if defined(_WIN32)
constexpr long kProgramKiB = 16 << 10;
#else
constexpr long kProgramKiB = 4 << 10;
#endif
// A job's share on this table: its two stretches, their output and their
// diagnostics' parts (the documented bound is about 2 MiB a job, 8 at most).
constexpr long kJobKiB = 4 << 10;

std::string Repeat(const std::string& text, int times) {
  std::string all;
  all.reserve(text.size() * static_cast<std::size_t>(times));
  for (int i = 0; i < times; ++i) all += text;
  return all;
}

TEST(BatchMemory, RefusedTinyRecordsKeepWithinTheBoundOfAJob) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's shadow memory is not the tool's";
#elif defined(KORVALE_UNDER_EMULATOR)
  GTEST_SKIP() << "under an emulator the peak memory is the emulator's";
#endif
  const std::string path = TempPath("tiny-refused.csv");
  constexpr int kRecords = 1000000;
  WriteFile(path, "L,n,D,Q\n" + Repeat("1\n", kRecords));
  for (const int jobs : {1, 4, 15}) {
    SCOPED_TRACE("--jobs " + std::to_string(jobs));
    BatchRun run;
    run.args = {"--quiet", "--jobs", std::to_string(jobs), path};
    run.measurePeak = true;
    const BatchResult result = RunBatch(run);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), kRecords);
    EXPECT_EQ(result.out.size(), std::string("L,n,D,Q,h\n").size() + 2 * kRecords);
    // Wine tells nothing of a process that has ended; bench/tools/batch-memory
    // measures the Windows build from outside.
    if (result.peakKiB == 0) GTEST_SKIP() << "this system does not tell a finished process's peak memory";
    EXPECT_LE(result.peakKiB, kProgramKiB + kJobKiB * jobs) << "peak memory in KiB";
  }
  std::filesystem::remove(path);
}

#if !defined(_WIN32) && !defined(__SANITIZE_ADDRESS__)
// Sections of every size, as bench/tools/batch-memory's ordinary table.
std::string OrdinaryTable(int rows) {
  std::string table = "section,L,n,D,Q\n";
  std::uint64_t state = 20270103;
  auto next = [&state] {
    state = state * 6364136223846793005u + 1442695040888963407u;
    return static_cast<double>(state >> 11) * 0x1p-53;
  };
  char row[128];
  for (int i = 0; i < rows; ++i) {
    const double l = 10 * (1 + 999 * next()), n = 0.009 + 0.021 * next(), d = 0.02 + 2 * next(),
                 q = 0.01 + 5000 * next();
    std::snprintf(row, sizeof row, "s%d,%.6g,%.6g,%.6g,%.6g\n", i, l, n, d, q);
    table += row;
  }
  return table;
}

// Where one job computes the table within a limit, fifteen do too: a thread
// that cannot start or cannot have its memory is one job fewer, never a failed
// table. Each limit once failed somewhere: threads starting but not getting
// their heaps.
TEST(BatchMemory, ManyJobsComputeWithinTheAddressSpaceOneJobNeeds) {
  const std::string path = TempPath("ordinary.csv");
  WriteFile(path, OrdinaryTable(200000));
  const BatchResult whole = RunBatch({"--quiet", "--jobs", "1", path});
  ASSERT_EQ(whole.status, 0) << whole.err;
  for (const long limitKiB : {12000L, 40000L, 80000L, 120000L, 150000L, 170000L, 200000L}) {
    SCOPED_TRACE("ulimit -v " + std::to_string(limitKiB));
    for (const char* jobs : {"1", "15"}) {
      SCOPED_TRACE(std::string("--jobs ") + jobs);
      BatchRun run;
      run.args = {"--quiet", "--jobs", jobs, path};
      run.addressSpaceKiB = limitKiB;
      const BatchResult result = RunBatch(run);
      EXPECT_EQ(result.status, 0) << result.err;
      EXPECT_TRUE(result.out == whole.out) << "the output differs from one job's";
    }
  }
  std::filesystem::remove(path);
}
#endif

}  // namespace
