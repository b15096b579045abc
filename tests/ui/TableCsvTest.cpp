// The table's CSV: what is written, what is read back, and what is kept.
#include "ui/TableCsv.h"

#include "platform/Cp936.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kHeader =
    "管段编号,Q,管道,D,L,n,公式,d_j(mm),v(m/s),i(m/km),h_f(m),Σh_f(m),局部损失(%),z_s(m),z_e(m),服务水头(m),默认公式\n";

TEST(TableCsv, WritesTheHeaderTheRowsAndTheParametersOnTheFirstRecord) {
  HydraulicRun run;
  run.Replace({{Utf8ToCp936("干管 1"), "200", "0.5", "1000", "0.013"}, {"a,b", "", "", "", ""}},
              {"15", "12.5", "20", "28", ""});
  EXPECT_EQ(WriteTableCsv(run, {}),
            "\xEF\xBB\xBF" + kHeader +
                "干管 1,200,,0.5,1000,0.013,,500,1.01859163578813,2.9073952879879,2.9073952879879,2.9073952879879,"
                "15,12.5,20,28,\n"
                "\"a,b\",,,,,,,,,,,,,,,,\n");
}

TEST(TableCsv, ReadsBackWhatItWrote) {
  HydraulicRun run;
  run.Replace({{"1", "200", "0.5", "1000", "0.013"}, {"\"q\"", "1e2", "0.4", "600", "0.013", "manning"}},
              {"15", "0", "3", "28", "hazen-williams"});
  const TableFile file = ReadTableCsv(WriteTableCsv(run, {}));
  EXPECT_TRUE(file.hasHeader);
  EXPECT_TRUE(file.kept.empty());
  ASSERT_EQ(file.rows.size(), 2u);
  EXPECT_EQ(file.rows[1], (TypedRow{"\"q\"", "1e2", "0.4", "600", "0.013", "manning"}));
  EXPECT_EQ(file.parameters, (std::array<std::string, kRunParameters>{"15", "0", "3", "28", "hazen-williams"}));
}

TEST(TableCsv, ReadsTheBatchToolsOwnTablesWithOrWithoutAMark) {
  for (const std::string& mark : {std::string(), std::string("\xEF\xBB\xBF")}) {
    const TableFile file = ReadTableCsv(mark + "L,n,D,Q,h\r\n1000,0.013,0.5,200,2.9\r\n");
    ASSERT_TRUE(file.hasHeader);
    ASSERT_EQ(file.rows.size(), 1u);
    EXPECT_EQ(file.rows[0], (TypedRow{"", "200", "0.5", "1000", "0.013"}));
    EXPECT_EQ(file.parameters[0], "0");
  }
}

TEST(TableCsv, ABadLineIsKeptWithItsNumberAndWrittenBack) {
  const std::string text = "Q,D,L,n\n200,0.5,1000,0.013\n1,2\n\xFF\xFE,0.5,1,1\n30,0.2,400,0.013\n\"open,1,2,3\n4,5\n";
  const TableFile file = ReadTableCsv(text);
  ASSERT_EQ(file.rows.size(), 2u);
  ASSERT_EQ(file.kept.size(), 3u);
  EXPECT_EQ(file.kept[0].number, 3u);
  EXPECT_EQ(file.kept[0].bytes, "1,2");
  EXPECT_EQ(file.kept[1].number, 4u);
  EXPECT_EQ(file.kept[2].number, 6u);
  EXPECT_EQ(file.kept[2].bytes, "\"open,1,2,3\n4,5\n");
  HydraulicRun run;
  run.Replace(file.rows, file.parameters);
  const std::string written = WriteTableCsv(run, file.kept);
  EXPECT_NE(written.find("\n1,2\n\xFF\xFE,0.5,1,1\n\"open,1,2,3\n4,5\n"), std::string::npos);
}

TEST(TableCsv, AFileThatIsNoTableKeepsEveryLine) {
  const TableFile file = ReadTableCsv("name,value\na,1\n");
  EXPECT_FALSE(file.hasHeader);
  EXPECT_TRUE(file.rows.empty());
  ASSERT_EQ(file.kept.size(), 2u);
  EXPECT_EQ(file.kept[1].number, 2u);
}

TEST(TableCsv, AQuotedCellMayHoldCommasQuotesAndLineBreaks) {
  const TableFile file = ReadTableCsv("管段编号,Q,D,L,n\n\"a,\"\"b\"\"\nc\",1,0.1,1,0.01\nx,2,0.2,2,0.02\n");
  ASSERT_EQ(file.rows.size(), 2u);
  EXPECT_EQ(file.rows[0][0], "a,\"b\"\nc");
  EXPECT_EQ(file.rows[1][1], "2");
}

}  // namespace
