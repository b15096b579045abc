#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace {

// Keeps the CPU and the real time per iteration of every run it reports, by benchmark name.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
        times_[run.benchmark_name()] = run.GetAdjustedCPUTime();
        realTimes_[run.benchmark_name()] = run.GetAdjustedRealTime();
      }
    }
  }

  const double* Find(const std::string& name, bool realTime) const {
    const std::map<std::string, double>& times = realTime ? realTimes_ : times_;
    auto it = times.find(name);
    return it == times.end() ? nullptr : &it->second;
  }

private:
  std::map<std::string, double> times_, realTimes_;
};

}  // namespace

int RunBenchmarksWithRatios(int argc, char** argv, const std::vector<BenchmarkPair>& pairs) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  for (const BenchmarkPair& pair : pairs) {
    const double* subject = reporter.Find(pair.subject, pair.realTime);
    const double* baseline = reporter.Find(pair.baseline, pair.realTime);
    if (subject == nullptr || baseline == nullptr || *baseline <= 0) continue;  // filtered out
    const double ratio = *subject / *baseline;
    if (pair.aim > 0)
      std::printf("ratio %s / %s = %.2f (aim <= %.2f%s)\n", pair.subject.c_str(), pair.baseline.c_str(), ratio,
                  pair.aim, ratio <= pair.aim ? "" : ", MISSED");
    else std::printf("ratio %s / %s = %.2f\n", pair.subject.c_str(), pair.baseline.c_str(), ratio);
  }
  return 0;
}
