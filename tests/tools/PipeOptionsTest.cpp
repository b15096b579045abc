// korvale-batch on the pipe catalogue: --pipe, --pipes, --vmax, --catalogue and
// the size's columns dj, hdn, vdn and pipe, run as a process.

#include "BatchProcess.h"
#include "CsvRecords.h"

#include "calc/ComputePressureDrop.h"
#include "calc/FlowVelocityAndGradient.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

const std::string kSource = KORVALE_SOURCE_DIR;
const std::string kSizingTable = kSource + "/tools/sizing-sections.csv";

// Each cell of `table` under its column's name, row by row.
std::vector<std::map<std::string, std::string>> ByName(const std::string& table) {
  const auto records = AllRecords(table);
  std::vector<std::map<std::string, std::string>> rows;
  for (std::size_t r = 1; r < records.size(); ++r) {
    auto& row = rows.emplace_back();
    for (std::size_t k = 0; k < records[r].size() && k < records[0].size(); ++k) row[records[0][k]] = records[r][k];
  }
  return rows;
}

std::vector<std::map<std::string, std::string>> SeriesSizes(const std::string& file) {
  const std::string text = ReadFile(kSource + "/res/pipes/" + file);
  return ByName(text.substr(text.find("nominal,outside")));
}

float BoreAsTheDFieldHoldsIt(const std::string& millimetres) {
  return static_cast<float>(std::strtod(millimetres.c_str(), nullptr) / 1000.0);
}

TEST(PipeOptions, SizesTheSectionsOnPe100Sdr17sRealBores) {
  const BatchResult result = RunBatch({"--pipe", "PE100 SDR17", "--add", "dn,dj,hdn,vdn,pipe", kSizingTable});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.out,
            "section,L,n,Q,h,D,dn,dj,hdn,vdn,pipe\n"
            "trunk main,1000,0.013,200,3,0.497069,630,555.2,1.66326802702917,0.826116372823824,PE100 SDR17 dn630\n"
            "branch A,600,0.013,45,2.4,0.26918,315,277.6,2.03643940793096,0.743504735541442,PE100 SDR17 dn315\n"
            "branch B,450,0.011,30,2.25,0.208269,250,220.4,1.66363230056084,0.786336021790954,PE100 SDR17 dn250\n"
            "service line,250,0.011,5,1.5,0.102791,125,110.2,1.0348449982199,0.524224014527303,PE100 SDR17 dn125\n");
  // Each chosen size keeps within h on its bore, and the size before it does not.
  const auto sizes = SeriesSizes("pe100-sdr17.csv");
  for (const auto& row : ByName(result.out)) {
    SCOPED_TRACE(row.at("section"));
    const double L = std::stod(row.at("L")), n = std::stod(row.at("n")), Q = std::stod(row.at("Q"));
    const double h = std::stod(row.at("h"));
    std::size_t at = 0;
    while (at < sizes.size() && sizes[at].at("nominal") != row.at("dn")) ++at;
    ASSERT_LT(at, sizes.size());
    ASSERT_GT(at, 0u);
    EXPECT_EQ(sizes[at].at("inner"), row.at("dj"));
    EXPECT_LE(ComputePressureDrop(L, n, BoreAsTheDFieldHoldsIt(sizes[at].at("inner")), Q), h);
    EXPECT_GT(ComputePressureDrop(L, n, BoreAsTheDFieldHoldsIt(sizes[at - 1].at("inner")), Q), h);
  }
}

TEST(PipeOptions, TheNominalSeriesIsTodaysOutputByteForByte) {
  const BatchResult today = RunBatch({"--add", "v,i,dn", kSizingTable});
  ASSERT_EQ(today.status, 0);
  const BatchResult named = RunBatch({"--pipe", "nominal", "--add", "v,i,dn", kSizingTable});
  EXPECT_EQ(named.status, 0);
  EXPECT_EQ(named.out, today.out);
  EXPECT_EQ(named.err, "");
  // dj of the nominal series is DN itself, in mm.
  const BatchResult bores = RunBatch({"--add", "dn,dj,pipe", kSizingTable});
  const auto rows = ByName(bores.out);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].at("dj"), rows[0].at("dn"));
  EXPECT_EQ(rows[0].at("pipe"), "nominal DN500");
}

TEST(PipeOptions, VelocityLimitsAndRowsNoSizeMeets) {
  const std::string table = TempPath("velocity.csv");
  // A short run with head to spare: the velocity chooses. A long one that no size's h meets.
  WriteFile(table,
            "section,L,n,Q,h\n"
            "riser,10,0.011,3,5\n"
            "short,1,0.009,1000,100\n"
            "far,100000,0.009,100,0.001\n");
  const std::vector<std::string> columns = {"--add", "dn,vdn,pipe"};
  auto run = [&](std::vector<std::string> args) {
    args.insert(args.end(), columns.begin(), columns.end());
    args.push_back(table);
    return RunBatch(args);
  };
  const BatchResult building = run({"--pipe", "PE100 SDR11", "--vmax", "building"});
  EXPECT_EQ(building.status, 1);
  const auto rows = ByName(building.out);
  ASSERT_EQ(rows.size(), 3u);
  // 3 L/s: dn50 (40.8 mm) runs 2.29 m/s, over its band's 1.2; dn63 (51.4 mm) 1.45, within the 1.5 of DN50.
  EXPECT_EQ(rows[0].at("pipe"), "PE100 SDR11 dn63");
  EXPECT_LE(std::stod(rows[0].at("vdn")), 1.5);
  EXPECT_EQ(rows[1].at("dn"), "");
  EXPECT_EQ(rows[1].at("pipe"), "");
  EXPECT_EQ(rows[2].at("dn"), "");
  EXPECT_EQ(building.err,
            "korvale-batch: line 3: no answer for dn: no size of PE100 SDR11 keeps within the building-supply "
            "velocity limit\n"
            "korvale-batch: line 4: no answer for dn: no size of PE100 SDR11 keeps within h\n");
  // A typed maximum: 3 L/s at 1.0 m/s needs a bore of at least 61.8 mm: dn90 (73.6 mm), not dn75 (61.4).
  const BatchResult typed = run({"--pipe=PE100 SDR11", "--vmax=1"});
  const auto typedRows = ByName(typed.out);
  ASSERT_EQ(typedRows.size(), 3u);
  EXPECT_EQ(typedRows[0].at("pipe"), "PE100 SDR11 dn90");
  EXPECT_NE(typed.err.find("line 3: no answer for dn: no size of PE100 SDR11 keeps within the velocity limit 1 m/s\n"),
            std::string::npos)
      << typed.err;
  // Without a velocity limit, h alone: the row too fast for the bands is sized, the far one still is not.
  const BatchResult headLossOnly = run({"--pipe", "PE100 SDR11"});
  EXPECT_EQ(ByName(headLossOnly.out)[1].at("dn"), "140");
  EXPECT_EQ(headLossOnly.err, "korvale-batch: line 4: no answer for dn: no size of PE100 SDR11 keeps within h\n");
  // Every job count writes the same bytes.
  const BatchResult four = run({"--jobs", "4", "--pipe", "PE100 SDR11", "--vmax", "building"});
  EXPECT_EQ(four.out, building.out);
  EXPECT_EQ(four.err, building.err);
  EXPECT_EQ(four.status, building.status);
}

TEST(PipeOptions, ListsTheSeries) {
  const BatchResult listed = RunBatch({"--pipes"});
  EXPECT_EQ(listed.status, 0);
  const auto rows = ByName(listed.out);
  std::vector<std::string> names;
  for (const auto& row : rows) names.push_back(row.at("name"));
  EXPECT_EQ(names, (std::vector<std::string>{"nominal", "ductile iron", "PE100 SDR11", "PE100 SDR17", "PVC-U PN1.0",
                                             "PVC-U PN1.6", "welded steel"}));
  EXPECT_EQ(rows[3].at("standard"), "GB/T 13663.2-2018");
  EXPECT_EQ(rows[3].at("sizes").substr(0, 16), "dn32 dn40 dn50 d");
  EXPECT_EQ(rows[0].at("title"), "名义直径 DN/1000");
}

TEST(PipeOptions, ACatalogueFileOfOnesOwnAndABadOne) {
  const std::string good = TempPath("supplier.csv");
  WriteFile(good,
            "name,Supplier PE\ntitle,供应商 PE\nmaterial,PE100\nstandard,GB/T 13663.2-2018\nsize,dn\n"
            "source,the supplier's catalogue\nnominal,outside,wall,lining,inner\n"
            "63,63,3.8,,55.4\n75,75,4.5,,66.0\n90,90,5.4,,79.2\n110,110,6.6,,96.8\n125,125,7.4,,110.2\n");
  const std::string bad = TempPath("broken.csv");
  WriteFile(bad,
            "name,Broken\ntitle,x\nmaterial,x\nstandard,x\nsize,dn\nsource,x\nnominal,outside,wall,lining,inner\n"
            "63,63,3.8,,55.5\n");
  const BatchResult result = RunBatch({"--catalogue", bad, "--catalogue=" + good, "--pipe", "Supplier PE", "--add",
                                       "pipe", kSource + "/tools/sizing-sections.csv"});
  EXPECT_EQ(result.status, 1);  // the mains are larger than dn125
  EXPECT_NE(result.err.find("korvale-batch: pipe catalogue: " + bad +
                            ":8: the inner diameter 55.5 of size 63 is not 63 - 2 x (3.8) = 55.4\n"),
            std::string::npos)
      << result.err;
  EXPECT_NE(result.out.find("service line,250,0.011,5,1.5,0.102791,Supplier PE dn125\n"), std::string::npos)
      << result.out;

  const BatchResult missing = RunBatch({"--catalogue", bad, "--pipe", "Broken", kSizingTable});
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.err.find("korvale-batch: no pipe series named 'Broken'; the series are 'nominal', "),
            std::string::npos)
      << missing.err;
  EXPECT_EQ(missing.out, "");
  const BatchResult absent = RunBatch({"--catalogue", bad + ".missing", "--pipes"});
  EXPECT_EQ(absent.status, 1);
  EXPECT_NE(absent.err.find(bad + ".missing: no such file\n"), std::string::npos) << absent.err;
}

TEST(PipeOptions, TheUsersFolderIsReadAndARunWithoutPipeOptionsReadsNoCatalogue) {
  // A folder of one's own, as the environment names it for this process and so for the tool.
  const std::filesystem::path home = std::filesystem::path(TempPath("data"));
#if defined(_WIN32)
  const std::filesystem::path folder = home / "Korvale" / "pipes";
  _wputenv_s(L"APPDATA", home.wstring().c_str());
#else
  const std::filesystem::path folder = home / "korvale" / "pipes";
  setenv("XDG_DATA_HOME", home.string().c_str(), 1);
#endif
  std::filesystem::create_directories(folder);
  WriteFile((folder / "mine.csv").string(),
            "name,Mine\ntitle,我的\nmaterial,PE100\nstandard,GB/T 13663.2-2018\nsize,dn\nsource,mine\n"
            "nominal,outside,wall,lining,inner\n110,110,6.6,,96.8\n");
  WriteFile((folder / "worse.csv").string(), "name,Worse\n");
  const BatchResult listed = RunBatch({"--pipes"});
  EXPECT_EQ(listed.status, 1);
  EXPECT_NE(listed.out.find("\nMine,我的,PE100,"), std::string::npos) << listed.out;
  EXPECT_NE(listed.err.find("worse.csv: the series has no title\n"), std::string::npos) << listed.err;
  // Today's run does not look at the catalogue: no word of the broken file.
  const BatchResult plain = RunBatch({"--add", "dn", kSizingTable});
  EXPECT_EQ(plain.status, 0);
  EXPECT_EQ(plain.err, "");
  std::filesystem::remove_all(home);
}

TEST(PipeOptions, RefusesBadVelocityLimits) {
  for (const char* text : {"0", "-1", "x", "1e400", "fast", ""}) {
    SCOPED_TRACE(text);
    const BatchResult result = RunBatch({"--vmax", text, kSizingTable});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err, std::string("korvale-batch: --vmax takes a velocity in m/s above 0, or building for the "
                                      "building-supply bands, not '") +
                              text + "'\n");
  }
  const BatchResult without = RunBatch({"--vmax"});
  EXPECT_EQ(without.status, 2);
  EXPECT_EQ(without.err,
            "korvale-batch: --vmax takes a velocity in m/s above 0, or building for the "
            "building-supply bands (try --help)\n");
}

}  // namespace
