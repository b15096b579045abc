#include "calc/PipeCatalogue.h"

#include "calc/SmallestStandardSize.h"
#include "form/ParseFieldNumber.h"
#include "res/StandardSizes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A dimension text in thousandths of a millimetre, read here on its own so the
// check does not lean on the reader's arithmetic: "105.3" -> 105300.
std::int64_t Thousandths(const std::string& text) {
  if (text.empty()) return 0;
  const std::size_t point = text.find('.');
  std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
  EXPECT_LE(fraction.size(), 3u) << text;
  fraction.resize(3, '0');
  return std::stoll(text.substr(0, point)) * 1000 + std::stoll(fraction);
}

std::vector<std::filesystem::path> ShippedFiles() {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(KORVALE_PIPES_FOLDER))
    if (entry.path().extension() == ".csv") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

TEST(PipeCatalogue, EveryShippedSeriesReadsAndItsBoresAreTheirRowsArithmetic) {
  const auto files = ShippedFiles();
  ASSERT_GE(files.size(), 6u);
  for (const auto& file : files) {
    SCOPED_TRACE(file.filename().string());
    const ParsedPipeSeries parsed = ParsePipeSeries(ReadFile(file));
    for (const CatalogueProblem& problem : parsed.problems) ADD_FAILURE() << problem.line << ": " << problem.what;
    ASSERT_TRUE(parsed.series);
    const PipeSeries& series = *parsed.series;
    EXPECT_FALSE(series.standard.empty());
    EXPECT_FALSE(series.sources.empty());
    ASSERT_FALSE(series.sizes.empty());
    const PipeSize* before = nullptr;
    for (const PipeSize& size : series.sizes) {
      SCOPED_TRACE(PipeSizeName(series, size));
      // Every shipped size has its outside diameter and wall: d_j = OD - 2 (wall + lining), exactly.
      ASSERT_FALSE(size.outside.empty());
      EXPECT_EQ(Thousandths(size.inner),
                Thousandths(size.outside) - 2 * (Thousandths(size.wall) + Thousandths(size.lining)));
      // D as the field holds "0.xxxx" typed in metres.
      const double metres = static_cast<double>(Thousandths(size.inner)) / 1e6;  // exact over exact: one rounding
      EXPECT_EQ(size.D, static_cast<float>(metres)) << "d_j " << size.inner;
      if (before != nullptr) {
        EXPECT_GT(size.nominal, before->nominal);
        EXPECT_GT(Thousandths(size.inner), Thousandths(before->inner));
        EXPECT_GT(size.D, before->D);
      }
      before = &size;
    }
  }
}

// Each shipped series names the building-supply code's Hazen-Williams C for its
// material (GB 50015-2003, clause 3.6.10): a slip in a file changes every default h.
TEST(PipeCatalogue, EveryShippedSeriesNamesItsDefaultFormulaAndTheCodesCoefficient) {
  const struct {
    const char* file;
    const char* coefficient;
    // clang-format off
  } expected[] = {
      {"ductile-iron-gbt13295.csv", "130"}, {"pe100-sdr11.csv", "140"}, {"pe100-sdr17.csv", "140"},
      {"pvc-u-pn10.csv", "140"},           {"pvc-u-pn16.csv", "140"},  {"welded-steel-gbt3091.csv", "100"},
  };
  // clang-format on
  for (const auto& row : expected) {
    SCOPED_TRACE(row.file);
    const ParsedPipeSeries parsed = ParsePipeSeries(ReadFile(std::filesystem::path(KORVALE_PIPES_FOLDER) / row.file));
    ASSERT_TRUE(parsed.series);
    EXPECT_EQ(parsed.series->formula, "hazen-williams-building");
    EXPECT_EQ(parsed.series->coefficient, row.coefficient);
    EXPECT_NE(parsed.series->coefficientSource.find("GB 50015"), std::string::npos);
  }
}

TEST(PipeCatalogue, TheNominalSeriesIsTheStandardSizesAsTheyAreToday) {
  const PipeSeries series = NominalPipeSeries(kStandardSizes);
  EXPECT_EQ(series.name, "nominal");
  EXPECT_EQ(series.title, "名义直径 DN/1000");
  ASSERT_EQ(series.sizes.size(), kStandardSizes.size());
  for (std::size_t i = 0; i < kStandardSizes.size(); ++i) {
    EXPECT_EQ(series.sizes[i].nominal, kStandardSizes[i]);
    EXPECT_EQ(series.sizes[i].D, StandardSizeDiameter(kStandardSizes[i]));
    EXPECT_EQ(series.sizes[i].inner, std::to_string(kStandardSizes[i]));
  }
  EXPECT_EQ(PipeSizeName(series, series.sizes[8]), "nominal DN100");
}

const std::string kHead =
    "name,Test PE\n"
    "title,测试管\n"
    "material,PE100\n"
    "standard,GB/T 13663.2-2018\n"
    "size,dn\n"
    "source,a test\n"
    "nominal,outside,wall,lining,inner\n";

TEST(PipeCatalogue, AGoodFileGivesItsSeries) {
  const std::string text = "\xEF\xBB\xBF" + kHead +
                           "110,110,6.6,,96.8\r\n"
                           "125,125,7.4,,110.2,,\n"  // cells a spreadsheet pads with
                           "\n"
                           "160,160,9.5,1.05,138.9\n";
  const ParsedPipeSeries parsed = ParsePipeSeries(text);
  ASSERT_TRUE(parsed.series) << parsed.problems.front().line << ": " << parsed.problems.front().what;
  const PipeSeries& series = *parsed.series;
  EXPECT_EQ(series.name, "Test PE");
  EXPECT_EQ(series.title, "测试管");
  ASSERT_EQ(series.sizes.size(), 3u);
  EXPECT_EQ(series.sizes[2].lining, "1.05");
  EXPECT_EQ(series.sizes[0].D, static_cast<float>(0.0968));
  EXPECT_EQ(PipeSizeName(series, series.sizes[0]), "Test PE dn110");
}

TEST(PipeCatalogue, ABadFileIsRefusedWithItsLineAndWhatIsWrong) {
  struct Case {
    const char* why;
    std::string text;
    int line;
    const char* says;
  };
  const Case cases[] = {
      {"bore off by 0.1", kHead + "110,110,6.6,,96.9\n", 8, "is not 110 - 2 x (6.6) = 96.8"},
      {"bore with lining", kHead + "300,326,6.2,4.0,306.6\n", 8, "is not 326 - 2 x (6.2 + 4.0) = 305.6"},
      {"sizes out of order", kHead + "125,125,7.4,,110.2\n110,110,6.6,,96.8\n", 9, "does not come after 125"},
      {"bore not increasing", kHead + "110,110,6.6,,96.8\n125,,,,96.8\n", 9, "is not larger than 96.8"},
      {"comma decimal", kHead + "110,110,\"6,6\",,96.8\n", 8, "the wall \"6,6\" is not a decimal length"},
      {"negative", kHead + "110,110,-6.6,,96.8\n", 8, "is not a decimal length"},
      {"nominal not whole", kHead + "110.5,110,6.6,,96.8\n", 8, "is not a whole number"},
      {"no bore", kHead + "110,110,6.6,,\n", 8, "has no inner diameter"},
      {"outside without wall", kHead + "110,110,,,96.8\n", 8, "an outside diameter without a wall"},
      {"too few cells", kHead + "110,110,6.6\n", 8, "has 3 cells, the header 5"},
      {"unknown key", "nmae,x\n" + kHead, 1, "unknown key \"nmae\""},
      {"key twice", "name,x\n" + kHead, 2, "the key \"name\" is given twice"},
      {"bad size kind", kHead.substr(0, kHead.find("size,dn")) + "size,mm\n", 5, "it is DN or dn"},
      {"unknown formula", "formula,colebrook\n" + kHead, 1, "unknown formula \"colebrook\""},
      {"broken quote", "source,\"open\n" + kHead, 1, "a quoted cell is not closed"},
      {"not UTF-8", "title,\xB2\xE2\n" + kHead, 1, "not UTF-8"},
      {"header misspelt", kHead.substr(0, kHead.find("nominal")) + "nominal,od,wall,lining,inner\n", 7,
       "the sizes' header is not"},
      {"no sizes", kHead, 7, "the series has no sizes"},
      {"no standard", "name,x\ntitle,x\nmaterial,x\nsize,DN\nsource,x\nnominal,outside,wall,lining,inner\n1,,,,1\n", 0,
       "the series has no standard"},
      {"formula without coefficient", "formula,manning\n" + kHead + "110,110,6.6,,96.8\n", 0,
       "a formula without its coefficient"},
      {"empty", "", 0, "the series has no name"},
      {"binary", std::string("\x00\x01,\x02", 4), 1, "unknown key \"\\x00\\x01\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const ParsedPipeSeries parsed = ParsePipeSeries(c.text);
    EXPECT_FALSE(parsed.series);
    ASSERT_FALSE(parsed.problems.empty());
    bool found = false;
    for (const CatalogueProblem& problem : parsed.problems)
      found |= problem.line == c.line && problem.what.find(c.says) != std::string::npos;
    EXPECT_TRUE(found) << "first problem: " << parsed.problems.front().line << ": " << parsed.problems.front().what;
  }
}

TEST(PipeCatalogue, AFileOfManyProblemsTellsTheFirstAndCountsTheRest) {
  std::string text = kHead;
  for (int row = 0; row < 100; ++row) text += "x,1,1,,1\n";
  const ParsedPipeSeries parsed = ParsePipeSeries(text);
  EXPECT_FALSE(parsed.series);
  ASSERT_EQ(parsed.problems.size(), 21u);
  EXPECT_EQ(parsed.problems[0].line, 8);
  EXPECT_EQ(parsed.problems[19].line, 27);
  EXPECT_EQ(parsed.problems[20].line, 0);
  EXPECT_EQ(parsed.problems[20].what, "and 80 more problems after these");
}

TEST(PipeCatalogue, ARefusedFileLeavesTheOtherSeriesUsable) {
  PipeCatalogue catalogue = CatalogueWithNominalSeries(kStandardSizes);
  AddCatalogueFile(catalogue, "good.csv", kHead + "110,110,6.6,,96.8\n");
  AddCatalogueFile(catalogue, "bad.csv", kHead + "110,110,6.6,,96.9\n");
  AddCatalogueFile(catalogue, "again.csv", kHead + "125,125,7.4,,110.2\n");
  AddCatalogueFile(catalogue, "nominal.csv",
                   "name,nominal\n" + kHead.substr(kHead.find('\n') + 1) + "110,110,6.6,,96.8\n");
  ASSERT_EQ(catalogue.series.size(), 2u);
  EXPECT_EQ(catalogue.series[1].file, "good.csv");
  ASSERT_NE(FindPipeSeries(catalogue, "Test PE"), nullptr);
  EXPECT_EQ(FindPipeSeries(catalogue, "Test PE")->sizes.front().inner, "96.8");
  EXPECT_EQ(FindPipeSeries(catalogue, "missing"), nullptr);
  ASSERT_EQ(catalogue.problems.size(), 3u);
  EXPECT_EQ(CatalogueProblemLine(catalogue.problems[0]),
            "bad.csv:8: the inner diameter 96.9 of size 110 is not 110 - 2 x (6.6) = 96.8");
  EXPECT_EQ(CatalogueProblemLine(catalogue.problems[1]),
            "again.csv: a series named \"Test PE\" is read already from good.csv; this file is left out");
  EXPECT_EQ(CatalogueProblemLine(catalogue.problems[2]),
            "nominal.csv: a series named \"nominal\" is read already (built in); this file is left out");
}

// A translation's patterns take their values where the translation orders
// them, the file and line's framing as well as the problem's.
TEST(PipeCatalogue, AProblemLineTakesEachPatternThroughTheTranslation) {
  PipeCatalogue catalogue = CatalogueWithNominalSeries(kStandardSizes);
  AddCatalogueFile(catalogue, "bad.csv", kHead + "110,110,6.6,,96.9\n");
  AddCatalogueFile(catalogue, "nominal.csv",
                   "name,nominal\n" + kHead.substr(kHead.find('\n') + 1) + "110,110,6.6,,96.8\n");
  const std::map<std::string, std::string> chinese = {
      {"%s:%s: %s", "%s 第 %s 行：%s"},
      {"%s: %s", "%s：%s"},
      {"the inner diameter %s of size %s is not %s - 2 x (%s) = %s",
       "公称尺寸 %2$s 的内径 %1$s 不等于 %3$s - 2 x (%4$s) = %5$s"},
  };
  std::vector<std::string> asked;
  const PatternTranslation translate = [&](const char* english) {
    asked.emplace_back(english);
    const auto found = chinese.find(english);
    return found == chinese.end() ? std::string_view(english) : std::string_view(found->second);
  };
  ASSERT_EQ(catalogue.problems.size(), 2u);
  EXPECT_EQ(CatalogueProblemLine(catalogue.problems[0], translate),
            "bad.csv 第 8 行：公称尺寸 110 的内径 96.9 不等于 110 - 2 x (6.6) = 96.8");
  EXPECT_EQ(CatalogueProblemLine(catalogue.problems[1], translate),
            "nominal.csv：a series named \"nominal\" is read already (built in); this file is left out");
  EXPECT_EQ(asked, (std::vector<std::string>{"the inner diameter %s of size %s is not %s - 2 x (%s) = %s", "%s:%s: %s",
                                             "a series named %s is read already (built in); this file is left out",
                                             "%s: %s"}));
}

// The msgids of the catalogue's template, each joined from its quoted lines.
std::set<std::string> TemplateTexts() {
  std::ifstream in(KORVALE_CATALOGUE_TEMPLATE);
  std::set<std::string> texts;
  std::string line, text;
  bool inId = false;
  const auto unquoted = [](const std::string& quoted) {
    std::string out;
    for (std::size_t i = 1; i + 1 < quoted.size(); ++i) {
      if (quoted[i] == '\\' && i + 2 < quoted.size()) ++i;
      out += quoted[i];
    }
    return out;
  };
  while (std::getline(in, line)) {
    if (line.rfind("msgid ", 0) == 0) {
      inId = true;
      text = unquoted(line.substr(6));
    } else if (inId && !line.empty() && line[0] == '"') {
      text += unquoted(line);
    } else if (inId) {
      inId = false;
      texts.insert(text);
    }
  }
  return texts;
}

// A problem told by a pattern that tools/update-catalogue does not extract
// (a literal without PatternToTranslate) would stay English for every user.
TEST(PipeCatalogue, EveryProblemsPatternIsInTheCatalogueTemplate) {
  const std::set<std::string> texts = TemplateTexts();
  ASSERT_FALSE(texts.empty()) << KORVALE_CATALOGUE_TEMPLATE;
  const std::string preamble = kHead.substr(0, kHead.find("nominal,"));
  const std::string refused[] = {
      kHead + "110,110,6.6,,96.9\n",
      kHead + "300,326,6.2,4.0,306.6\n",
      kHead + "10,100,60,,20\n",
      kHead + "125,125,7.4,,110.2\n110,110,6.6,,96.8\n",
      kHead + "110,110,6.6,,96.8\n125,,,,96.8\n",
      kHead + "110,x,6.6,,96.8\n",
      kHead + "110,110,x,,96.8\n",
      kHead + "110,110,6.6,x,96.8\n",
      kHead + "110,110,6.6,,x\n",
      kHead + "110.5,110,6.6,,96.8\n",
      kHead + "110,110,6.6,,\n",
      kHead + "110,110,,,96.8\n",
      kHead + "110,,6.6,,96.8\n",
      kHead + "110,,,1,96.8\n",
      kHead + "110,110,6.6\n",
      kHead,
      "nmae,x\nname,x\nname,y\ntitle,\nsize,mm\nformula,colebrook\ncoefficient,x\nsource,\na,b,c\n",
      "name,\"a,b\"\nformula,manning\n" + kHead.substr(kHead.find('\n') + 1),
      "coefficient,1\n" + kHead,
      "source,\"open\nsource,\"a\"b\nsource,a\"b\ntitle,\xB2\xE2\n",
      preamble.substr(0, preamble.find("nominal,")) + "nominal,od,wall,lining,inner\n",
      "",
  };
  PipeCatalogue catalogue = CatalogueWithNominalSeries(kStandardSizes);
  for (const std::string& text : refused) AddCatalogueFile(catalogue, "bad.csv", text);
  for (const int rows : {21, 30}) {
    std::string many = kHead;
    for (int row = 0; row < rows; ++row) many += "x,1,1,,1\n";
    AddCatalogueFile(catalogue, "many.csv", many);
  }
  AddCatalogueFile(catalogue, "one.csv", "name,nominal\n" + kHead.substr(kHead.find('\n') + 1) + "110,110,6.6,,96.8\n");
  AddCatalogueFile(catalogue, "good.csv", kHead + "110,110,6.6,,96.8\n");
  AddCatalogueFile(catalogue, "again.csv", kHead + "110,110,6.6,,96.8\n");
  std::set<std::string> patterns;
  for (const PipeCatalogue::FileProblem& problem : catalogue.problems) patterns.insert(problem.problem.pattern);
  for (const std::string& pattern : patterns) EXPECT_TRUE(texts.count(pattern)) << pattern;
  for (const char* framing : {"%s:%s: %s", "%s: %s"}) EXPECT_TRUE(texts.count(framing)) << framing;
}

}  // namespace
