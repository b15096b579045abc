// The hydraulic calculation table at 10,000 sections: an edit of the first
// section's flow recomputed and shown (every Σh_f below it changes), and the
// CSV opened, against korvale-batch computing the same file in the same run.
#include "platform/CWinApp.h"
#include "platform/Cp936.h"
#include "platform/DesktopExchange.h"
#include "platform/GridCells.h"
#include "platform/GridNotices.h"
#include "platform/Resources.h"
#include "platform/memory/MemoryControlHost.h"
#include "platform/memory/MemoryModalWindows.h"
#include "platform/memory/MemoryWindowSystem.h"
#include "res/ProgramResources.h"
#include "res/TableIds.h"
#include "ui/TableCsv.h"
#include "ui/TableDlg.h"

#include <benchmark/benchmark.h>

#include "RatioReporter.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <random>
#include <string>

extern char** environ;

namespace {

constexpr int kSections = 10000;

// A seeded run of sections with the flows falling along it, as a supply line's do.
const std::string& BenchTableFile() {
  static const std::string path = [] {
    std::mt19937_64 random(20270103);
    std::uniform_real_distribution<double> length(50, 1500), flow(1, 400);
    const char* const diameters[] = {"0.1", "0.15", "0.2", "0.25", "0.3", "0.4", "0.5", "0.6"};
    std::string csv = "管段编号,Q,D,L,n\n";
    for (int row = 0; row < kSections; ++row) {
      char line[160];
      std::snprintf(line, sizeof line, "S%d,%.6g,%s,%.6g,0.013\n", row + 1, flow(random), diameters[row % 8],
                    length(random));
      csv += line;
    }
    const std::string file = "/tmp/korvale-table-bench-" + std::to_string(getpid()) + ".csv";
    std::string problem;
    if (!AfxWriteFileBytes(file, csv, problem)) std::fprintf(stderr, "bench: %s\n", problem.c_str());
    return file;
  }();
  return path;
}

// The table window in memory, opened on the file.
struct OpenTable {
  OpenTable() : dialog(BenchTableFile()) { host.Open(dialog); }
  ~OpenTable() { host.Close(); }
  CTableDlg dialog;
  MemoryControlHost host{*FindDialogTemplate(IDD_TABLE_DIALOG)};
};

void TableEditRecomputed(benchmark::State& state) {
  OpenTable table;
  GridCells& grid = *table.host.GridCellsOf(IDC_TABLE_GRID);
  int flip = 0;
  for (auto _ : state) {
    // The commit of an edit in place, as the grid reports it.
    const std::string text = (flip++ % 2) != 0 ? "200" : "201";
    NMGRIDEDIT notice{{table.host.FindControl(IDC_TABLE_GRID), static_cast<UINT>(IDC_TABLE_GRID), GN_ENDEDIT},
                      0,
                      1,
                      text.c_str(),
                      text.size()};
    LRESULT answer = 0;
    table.dialog.OnGridEndEdit(&notice.hdr, &answer);
    benchmark::DoNotOptimize(grid.Text(kSections - 1, 9));
  }
  if (table.dialog.Run().RowCount() != static_cast<std::size_t>(kSections))
    state.SkipWithError("the file did not open");
}

void TableOpenedFromCsv(benchmark::State& state) {
  OpenTable table;
  for (auto _ : state) {
    table.dialog.OpenFile(BenchTableFile());
    benchmark::DoNotOptimize(table.dialog.Run().RowCount());
  }
}

// korvale-batch --add v,i on the same file, its output thrown away: a process, as users run it.
void BatchOnTheSameFile(benchmark::State& state) {
  const std::string& file = BenchTableFile();
  for (auto _ : state) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    char tool[] = KORVALE_BATCH_PATH;
    char add[] = "--add";
    char columns[] = "v,i";
    char jobs[] = "--jobs=1";
    std::string name = file;
    char* argv[] = {tool, add, columns, jobs, name.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, tool, &actions, nullptr, argv, environ) != 0) state.SkipWithError("no korvale-batch");
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    waitpid(pid, &status, 0);
  }
}

BENCHMARK(TableEditRecomputed)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(TableOpenedFromCsv)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BatchOnTheSameFile)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  CWinApp app("Korvale");
  AfxSetResourceSet(&ProgramResources());
  const MemoryWindowSystem desktop;
  const MemoryModalWindows modal;
  const int status =
      RunBenchmarksWithRatios(argc, argv,
                              {{"TableEditRecomputed/real_time", "BatchOnTheSameFile/real_time", 0, true},
                               {"TableOpenedFromCsv/real_time", "BatchOnTheSameFile/real_time", 0, true}});
  std::remove(BenchTableFile().c_str());
  return status;
}
