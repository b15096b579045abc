#pragma once

#include <string>
#include <vector>

// A benchmark measured against a baseline of the same run: the ratio is
// subject time / baseline time, so below 1 is faster than the baseline.
struct BenchmarkPair {
  std::string subject;
  std::string baseline;
  double aim;  // the ratio we want to stay at or under; 0 for none
  // Wall-clock times rather than CPU times: for a baseline that runs in a
  // process of its own, whose CPU time is not the benchmark's.
  bool realTime = false;
};

// Runs the registered benchmarks with the usual console output, then prints one
// line per pair: "ratio SUBJECT / BASELINE = R (aim <= A)". Returns main's status.
int RunBenchmarksWithRatios(int argc, char** argv, const std::vector<BenchmarkPair>& pairs);
