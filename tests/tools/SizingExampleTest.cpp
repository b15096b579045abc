// The sizing example as the README, the manual page and --help show it, run
// through korvale-batch; and the added columns in any order.

#include "BatchProcess.h"
#include "CsvRecords.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string kSource = KORVALE_SOURCE_DIR;
const std::string kSizingTable = "tools/sizing-sections.csv";

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The README's example that sizes the table: a shell block with the command,
// then a csv block with what it writes.
struct ShownExample {
  std::vector<std::string> args;  // after the tool's path
  std::string output;
};

ShownExample ReadmeSizingExample() {
  const std::string readme = ReadFile(kSource + "/README.md");
  ShownExample example;
  const std::size_t command = readme.find(kSizingTable + "\n```\n```csv\n");
  if (command == std::string::npos) {
    ADD_FAILURE() << "README.md shows no run of " << kSizingTable << " followed by its output";
    return example;
  }
  const std::size_t lineStart = readme.rfind('\n', command) + 1;
  std::istringstream words(readme.substr(lineStart, command + kSizingTable.size() - lineStart));
  std::string word;
  words >> word;  // the tool, as built
  while (words >> word)
    example.args.push_back(std::filesystem::exists(kSource + "/" + word) ? kSource + "/" + word : word);
  const std::size_t outputStart = readme.find("```csv\n", command) + 7;
  example.output = readme.substr(outputStart, readme.find("```", outputStart) - outputStart);
  return example;
}

TEST(SizingExample, RunsAsTheReadmeShowsIt) {
  const ShownExample example = ReadmeSizingExample();
  ASSERT_FALSE(example.args.empty());
  for (const char* jobs : {"1", "2"}) {
    std::vector<std::string> args = {"--jobs", jobs};
    args.insert(args.end(), example.args.begin(), example.args.end());
    const BatchResult result = RunBatch(args);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, example.output);
  }
}

TEST(SizingExample, ManualPageAndHelpShowTheSameTables) {
  const ShownExample example = ReadmeSizingExample();
  ASSERT_FALSE(example.output.empty());
  // The manual page shows each table as indented lines joined by "++".
  auto asInManualPage = [](const std::string& table) {
    std::string shown = "\t";
    for (const std::string& line : Lines(table)) shown += line + "++\n";
    return shown.substr(0, shown.size() - 3) + "\n";
  };
  const std::string manual = ReadFile(kSource + "/packaging/man/korvale-batch.1.scd");
  EXPECT_NE(manual.find(asInManualPage(ReadFile(kSource + "/" + kSizingTable))), std::string::npos);
  EXPECT_NE(manual.find(asInManualPage(example.output)), std::string::npos);
  EXPECT_NE(manual.find("korvale-batch --add v,i,dn "), std::string::npos);

  // --help shows the first section of the same table, indented.
  const BatchResult help = RunBatch({"--help"});
  const std::vector<std::string> input = Lines(ReadFile(kSource + "/" + kSizingTable));
  const std::vector<std::string> output = Lines(example.output);
  ASSERT_GE(output.size(), 2u);
  for (const std::string& line : {input[0], input[1], output[0], output[1]})
    EXPECT_NE(help.out.find("\n    " + line + "\n"), std::string::npos) << line;
  EXPECT_NE(help.out.find("korvale-batch --add v,i,dn "), std::string::npos);
}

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

TEST(SizingExample, AddedColumnsComeInTheOrderGivenWithTheSameCells) {
  const std::string table = kSource + "/" + kSizingTable;
  const BatchResult all = RunBatch({"--add", "v,i,dn", table});
  ASSERT_EQ(all.status, 0);
  const auto cells = ByName(all.out);
  const struct {
    std::vector<std::string> args;
    const char* header;
  } cases[] = {
      {{"--add", "dn,i,v"}, "section,L,n,Q,h,D,dn,i,v"},
      {{"--add=i", "--add", "dn,v"}, "section,L,n,Q,h,D,i,dn,v"},
      {{"--add", "dn"}, "section,L,n,Q,h,D,dn"},
      {{}, "section,L,n,Q,h,D"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.header);
    std::vector<std::string> args = c.args;
    args.push_back(table);
    const BatchResult result = RunBatch(args);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out.substr(0, result.out.find('\n')), c.header);
    const auto rows = ByName(result.out);
    ASSERT_EQ(rows.size(), cells.size());
    for (std::size_t r = 0; r < rows.size(); ++r)
      for (const auto& [name, cell] : rows[r]) EXPECT_EQ(cell, cells[r].at(name)) << name << " of row " << r + 1;
  }
}

}  // namespace
