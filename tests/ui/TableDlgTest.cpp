// The table window in memory, driven through its grid and fields as a user
// drives it: typing a run, refusals, undo, rows, files, the clipboard, close.
#include "tests/platform/FrameworkTest.h"

#include "platform/CommandIds.h"
#include "platform/Cp936.h"
#include "platform/DesktopExchange.h"
#include "platform/GridCells.h"
#include "platform/Resources.h"
#include "platform/memory/MemoryControlHost.h"
#include "platform/memory/MemoryDesktopExchange.h"
#include "platform/memory/MemoryModalWindows.h"
#include "platform/memory/MemoryPrintSystem.h"
#include "res/ResourceIds.h"
#include "res/TableIds.h"
#include "ui/TableDlg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kGrid = IDC_TABLE_GRID;

class TableTest : public FrameworkTest {
protected:
  TableTest() {
    app.m_pMainWnd = &dlg;
    host.Open(dlg);
  }
  ~TableTest() override {
    for (const std::string& file : files) std::remove(file.c_str());
  }

  GridCells& Grid() { return *host.GridCellsOf(kGrid); }
  std::string Cell(int row, TableColumn column) { return Cp936ToUtf8(Grid().Text(row, static_cast<int>(column))); }
  std::string Text(int id) { return Cp936ToUtf8(host.Text(id)); }

  // Types a row's typed cells from its first one, Tab after each, as a user does.
  void TypeRow(int row, const std::vector<std::string>& cells) {
    host.ClickCell(kGrid, {row, 0});
    for (const std::string& cell : cells) {
      host.TypeText(Utf8ToCp936(cell));
      host.PressKey(VK_TAB);
    }
  }
  void TypeFive() {
    TypeRow(0, {"1-2", "200", "0.5", "1000", "0.013"});
    TypeRow(1, {"2-3", "150", "0.45", "800", "0.013"});
    TypeRow(2, {"3-4", "100", "0.4", "600", "0.013"});
    TypeRow(3, {"4-5", "60", "0.3", "500", "0.013"});
    TypeRow(4, {"5-6", "30", "0.2", "400", "0.013"});
  }
  std::string TempFile(const std::string& name) {
    files.push_back(testing::TempDir() + "korvale-table-" +
                    std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" + name);
    return files.back();
  }

  MemoryDesktopExchange exchange;
  CTableDlg dlg;
  MemoryControlHost host{*FindDialogTemplate(IDD_TABLE_DIALOG)};
  std::vector<std::string> files;
};

TEST_F(TableTest, OpensEmptyWithItsColumnsAndOneRowToTypeInto) {
  ASSERT_EQ(Grid().Columns().size(), kTableColumns);
  EXPECT_EQ(Cp936ToUtf8(Grid().Columns()[0].heading), "管段编号");
  EXPECT_FALSE(Grid().Columns()[1].readOnly);
  EXPECT_FALSE(Grid().Columns()[5].readOnly);  // the formula
  EXPECT_TRUE(Grid().Columns()[6].readOnly);
  EXPECT_EQ(Grid().RowCount(), 1);
  EXPECT_EQ(host.FocusId(), kGrid);
  EXPECT_EQ(Text(IDC_TABLE_LOCAL_SHARE), "0");
  EXPECT_EQ(Text(IDC_TABLE_STATUS), "就绪。");
  EXPECT_EQ(Text(IDC_TABLE_FRICTION_SUM), "0");
}

TEST_F(TableTest, ARunOfFiveSectionsTypedGivesTheBatchToolsNumbers) {
  TypeFive();
  EXPECT_EQ(Grid().RowCount(), 6);  // and the next one to type
  EXPECT_EQ(Cell(0, TableColumn::kFriction), "2.9073952879879");
  EXPECT_EQ(Cell(0, TableColumn::kVelocity), "1.01859163578813");
  EXPECT_EQ(Cell(4, TableColumn::kGradient), "8.667635349103");
  EXPECT_EQ(Cell(4, TableColumn::kFrictionSum), "12.0973012323386");
  EXPECT_EQ(Cell(1, TableColumn::kBore), "450");
  EXPECT_EQ(Text(IDC_TABLE_FRICTION_SUM), "12.0973012323386");
  host.Type(IDC_TABLE_LOCAL_SHARE, "20");
  host.Type(IDC_TABLE_SOURCE_LEVEL, "12.5");
  host.Type(IDC_TABLE_END_LEVEL, "20");
  host.Type(IDC_TABLE_RESIDUAL_HEAD, "28");
  EXPECT_EQ(Text(IDC_TABLE_LOCAL_LOSS), "2.41946024646771");
  EXPECT_EQ(Text(IDC_TABLE_TOTAL_LOSS), "14.5167614788063");
  EXPECT_EQ(Text(IDC_TABLE_SOURCE_HEAD), "50.0167614788063");
  EXPECT_EQ(Text(IDC_TABLE_STATUS), "就绪。");
}

TEST_F(TableTest, ARefusedTextIsMarkedInItsCellAndNeverLost) {
  TypeFive();
  host.ClickCell(kGrid, {2, 1});
  host.TypeText("1OO");
  host.PressKey(VK_RETURN);
  EXPECT_EQ(Cell(2, TableColumn::kFlow), "1OO");
  EXPECT_EQ(Grid().Mark(2, 1), GridMark::kRefused);
  EXPECT_EQ(Text(IDC_TABLE_STATUS), "第 3 行：请键入一个数。");  // Enter moved on
  EXPECT_EQ(Cell(2, TableColumn::kFriction), "");
  EXPECT_EQ(Cell(4, TableColumn::kFrictionSum), "");
  EXPECT_EQ(Text(IDC_TABLE_SOURCE_HEAD), "");
  // On the cell itself, the calculator's own words.
  host.ClickCell(kGrid, {2, 1});
  EXPECT_EQ(Text(IDC_TABLE_STATUS), "请键入一个数。");
  // F2 edits it as it stands.
  host.PressKey(VK_F2);
  ASSERT_NE(host.EditorText(kGrid), nullptr);
  EXPECT_EQ(*host.EditorText(kGrid), "1OO");
  host.PressKey(VK_ESCAPE);
  EXPECT_EQ(Cell(2, TableColumn::kFlow), "1OO");
}

TEST_F(TableTest, CtrlZAndCtrlYUndoAndRedoEveryEdit) {
  TypeFive();
  host.ClickCell(kGrid, {1, 2});
  host.TypeText("0.35");
  host.PressKey(VK_RETURN);
  const std::string changed = Cell(4, TableColumn::kFrictionSum);
  EXPECT_NE(changed, "12.0973012323386");
  EXPECT_EQ(Text(IDC_TABLE_FRICTION_SUM), changed);
  host.PressKey('Z', kGridControl);
  EXPECT_EQ(Cell(1, TableColumn::kPipe), "0.45");
  EXPECT_EQ(Cell(4, TableColumn::kFrictionSum), "12.0973012323386");
  host.PressKey('Y', kGridControl);
  EXPECT_EQ(Cell(1, TableColumn::kPipe), "0.35");
  EXPECT_EQ(Cell(4, TableColumn::kFrictionSum), changed);
  // A parameter's edit too, with its field.
  host.Type(IDC_TABLE_LOCAL_SHARE, "15");
  host.Click(IDC_TABLE_UNDO);
  EXPECT_EQ(Text(IDC_TABLE_LOCAL_SHARE), "0");
  host.Click(IDC_TABLE_REDO);
  EXPECT_EQ(Text(IDC_TABLE_LOCAL_SHARE), "15");
  // Undone all the way, the table is as it opened: five steps a row, and the two.
  host.ClickCell(kGrid, {0, 0});
  for (int step = 0; step < 40; ++step) host.PressKey('Z', kGridControl);
  EXPECT_EQ(Grid().RowCount(), 1);
  EXPECT_EQ(Text(IDC_TABLE_LOCAL_SHARE), "0");
}

TEST_F(TableTest, InsertDeleteAndMoveRowsByKeysAndButtons) {
  TypeFive();
  host.ClickCell(kGrid, {1, 0});
  host.PressKey(VK_INSERT);
  EXPECT_EQ(Grid().RowCount(), 7);
  EXPECT_EQ(Cell(1, TableColumn::kSection), "");
  EXPECT_EQ(Cell(2, TableColumn::kSection), "2-3");
  EXPECT_EQ(Cell(5, TableColumn::kFrictionSum), "12.0973012323386");  // a blank row adds nothing
  host.PressKey(VK_DELETE);
  EXPECT_EQ(Cell(1, TableColumn::kSection), "2-3");
  // A block of two rows selected goes at once.
  host.ClickCell(kGrid, {1, 0});
  host.PressKey(VK_DOWN, kGridShift);
  host.Click(IDC_TABLE_DELETE_ROW);
  EXPECT_EQ(Cell(1, TableColumn::kSection), "4-5");
  EXPECT_EQ(Grid().RowCount(), 4);
  host.Click(IDC_TABLE_UNDO);
  EXPECT_EQ(Cell(2, TableColumn::kSection), "3-4");
  // Up and down, the sums follow the order.
  host.ClickCell(kGrid, {4, 0});
  host.Click(IDC_TABLE_MOVE_UP);
  EXPECT_EQ(Cell(3, TableColumn::kSection), "5-6");
  EXPECT_EQ(Grid().GetSelection().current, (GridCell{3, 0}));
  host.PressKey(VK_DOWN, kGridControl);
  EXPECT_EQ(Cell(4, TableColumn::kSection), "5-6");
  EXPECT_EQ(Cell(4, TableColumn::kFrictionSum), "12.0973012323386");
  host.Click(IDC_TABLE_INSERT_ROW);
  EXPECT_EQ(Cell(4, TableColumn::kSection), "");
}

TEST_F(TableTest, SavedThenOpenedAgainTheTableIsTheSame) {
  TypeFive();
  host.Type(IDC_TABLE_LOCAL_SHARE, "15");
  const std::string file = TempFile("five.csv");
  exchange.fileToChoose = file;
  host.ClickCell(kGrid, {0, 0});
  host.PressKey('S', kGridControl);
  ASSERT_EQ(exchange.suggestedNames.size(), 1u);
  EXPECT_EQ(exchange.suggestedNames[0], "未命名.csv");
  std::string bytes, problem;
  ASSERT_TRUE(AfxReadFileBytes(file, bytes, problem)) << problem;
  EXPECT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");
  EXPECT_NE(
      bytes.find(
          "\n5-6,30,,0.2,400,0.013,,200,0.954929630092251,8.667635349103,3.4670541396412,12.0973012323386,,,,,\n"),
      std::string::npos);

  CTableDlg again(file);
  MemoryControlHost window{*FindDialogTemplate(IDD_TABLE_DIALOG)};
  app.m_pMainWnd = &again;
  window.Open(again);
  const GridCells& grid = *window.GridCellsOf(kGrid);
  EXPECT_EQ(grid.RowCount(), 6);
  for (int row = 0; row < 5; ++row)
    for (int column = 0; column < static_cast<int>(kTableColumns); ++column)
      EXPECT_EQ(grid.Text(row, column), Grid().Text(row, column)) << row << ", " << column;
  EXPECT_EQ(window.Text(IDC_TABLE_LOCAL_SHARE), "15");
  EXPECT_FALSE(again.Run().Modified());
  window.Close();
  app.m_pMainWnd = &dlg;
}

TEST_F(TableTest, TheTitleNamesTheFileAndMarksUnsavedChanges) {
  EXPECT_EQ(Cp936ToUtf8(host.GetText(host.Handle())), "未命名 - 水力计算表");
  TypeRow(0, {"1-2"});
  EXPECT_EQ(Cp936ToUtf8(host.GetText(host.Handle())), "*未命名 - 水力计算表");
  exchange.fileToChoose = TempFile("管网.csv");
  host.Click(IDC_TABLE_SAVE);
  EXPECT_EQ(Cp936ToUtf8(host.GetText(host.Handle())).substr(0, 1), "k");  // korvale-table-...-管网.csv
  EXPECT_EQ(Cp936ToUtf8(host.GetText(host.Handle())).find('*'), std::string::npos);
}

TEST_F(TableTest, ClosingWithUnsavedChangesAsksInChinese) {
  TypeRow(0, {"1-2", "200"});
  desktop.buttonToReturn = IDCANCEL;
  host.PressEscape();
  ASSERT_EQ(desktop.boxes.size(), 1u);
  EXPECT_EQ(Cp936ToUtf8(desktop.boxes[0].text), "是否保存对“未命名”的修改？");
  EXPECT_EQ(desktop.boxes[0].style & MB_TYPEMASK, MB_YESNOCANCEL);
  EXPECT_FALSE(host.EndResult().has_value());  // cancelled: still open
  desktop.buttonToReturn = IDNO;
  host.PressEscape();
  EXPECT_EQ(host.EndResult(), IDCANCEL);
}

TEST_F(TableTest, ClosingUnchangedAsksNothing) {
  host.Click(IDCANCEL);
  EXPECT_TRUE(desktop.boxes.empty());
  EXPECT_EQ(host.EndResult(), IDCANCEL);
}

TEST_F(TableTest, AFileWithBadLinesOpensWithWhatCanBeReadAndSaysWhichLines) {
  const std::string file = TempFile("bad.csv");
  std::string problem;
  ASSERT_TRUE(AfxWriteFileBytes(file, "Q,D,L,n\n200,0.5,1000,0.013\n1,2\n30,0.2,400,0.013\n", problem));
  ASSERT_TRUE(dlg.OpenFile(file));
  EXPECT_EQ(Grid().RowCount(), 3);
  EXPECT_EQ(Text(IDC_TABLE_STATUS), "以下行无法读取，已原样保留：3");
  ASSERT_TRUE(dlg.SaveFile(file));
  std::string bytes;
  ASSERT_TRUE(AfxReadFileBytes(file, bytes, problem));
  EXPECT_EQ(bytes.substr(bytes.size() - 4), "1,2\n");
}

TEST_F(TableTest, ANameThatCannotBeOpenedIsSaidInABox) {
  EXPECT_FALSE(dlg.OpenFile(TempFile("none") + "/missing.csv"));
  ASSERT_EQ(desktop.boxes.size(), 1u);
  EXPECT_NE(Cp936ToUtf8(desktop.boxes[0].text).find("无法打开文件"), std::string::npos);
}

TEST_F(TableTest, CopyPutsTextAndAnHtmlTableOnTheClipboard) {
  TypeFive();
  host.ClickCell(kGrid, {0, 1});
  host.ClickCell(kGrid, {1, 9}, true);
  host.PressKey('C', kGridControl);
  ASSERT_TRUE(exchange.clipboardText);
  EXPECT_EQ(*exchange.clipboardText,
            "200\t0.5\t1000\t0.013\t\t500\t1.01859163578813\t2.9073952879879\t2.9073952879879\n"
            "150\t0.45\t800\t0.013\t\t450\t0.943140453476907\t2.86847697070931\t2.29478157656745\n");
  EXPECT_EQ(exchange.clipboardHtml.substr(0, 31), "<table><tr><td x:num>200</td><t");
  // One cell alone: the whole table, headings first.
  host.ClickCell(kGrid, {0, 0});
  host.Click(IDC_TABLE_COPY);
  EXPECT_EQ(exchange.clipboardText->substr(0, 14), "管段编号\tQ");
  EXPECT_NE(exchange.clipboardText->find("\n1-2\t200\t"), std::string::npos);
  EXPECT_NE(exchange.clipboardHtml.find("<th>管段编号</th>"), std::string::npos);
}

TEST_F(TableTest, ABlockFromASpreadsheetIsPastedAtTheCellAndBadCellsAreMarked) {
  host.ClickCell(kGrid, {0, 0});
  exchange.clipboardText = "管段编号\tQ（L/s）\n干管\t200\t0.5\t1000\t0.013\r\n支管\tabc\t0.3\t500\t0.013\r\n";
  host.PressKey('V', kGridControl);
  EXPECT_EQ(Grid().RowCount(), 3);
  EXPECT_EQ(Cell(0, TableColumn::kSection), "干管");
  EXPECT_EQ(Cell(0, TableColumn::kFriction), "2.9073952879879");
  EXPECT_EQ(Cell(1, TableColumn::kFlow), "abc");
  EXPECT_EQ(Grid().Mark(1, 1), GridMark::kRefused);
  EXPECT_EQ(Text(IDC_TABLE_STATUS), "有单元格无法读取，已标出。");
  // One step of undo takes it all back.
  host.PressKey('Z', kGridControl);
  EXPECT_EQ(Grid().RowCount(), 1);
  // A computed cell takes no paste, and says so.
  host.ClickCell(kGrid, {0, static_cast<int>(TableColumn::kVelocity)});
  host.PressKey('V', kGridControl);
  EXPECT_EQ(Grid().RowCount(), 1);
  EXPECT_EQ(Text(IDC_TABLE_STATUS), "计算列不能粘贴：请在可键入的单元格处粘贴。");
}

TEST_F(TableTest, ThePipeCellOffersTheCatalogueSizes) {
  host.ClickCell(kGrid, {0, static_cast<int>(TableColumn::kPipe)});
  host.PressKey(VK_F2);
  const std::vector<std::string> offered = host.EditorChoices(kGrid);
  ASSERT_FALSE(offered.empty());
  EXPECT_EQ(offered.front(), "nominal DN15");  // the built-in series first
  EXPECT_NE(std::find(offered.begin(), offered.end(), "nominal DN2000"), offered.end());
  host.TypeText("nominal DN300");
  host.PressKey(VK_TAB);
  EXPECT_EQ(Cell(0, TableColumn::kPipe), "nominal DN300");
}

TEST_F(TableTest, AVelocityOutsideTheLimitsIsFlaggedInItsCell) {
  // nominal DN15 at 1 L/s: 5.66 m/s, over DN15's 1.0; DN300 at 10 L/s: 0.14 m/s, under 0.6.
  TypeRow(0, {"a", "1", "nominal DN15", "100", "0.011"});
  TypeRow(1, {"b", "10", "nominal DN300", "100", "0.011"});
  TypeRow(2, {"c", "10", "nominal DN100", "100", "0.011"});
  const int v = static_cast<int>(TableColumn::kVelocity);
  EXPECT_EQ(Grid().Mark(0, v), GridMark::kFlagged);
  EXPECT_EQ(Grid().Mark(1, v), GridMark::kFlagged);
  EXPECT_EQ(Grid().Mark(2, v), GridMark::kNone);
  EXPECT_EQ(Cell(0, TableColumn::kBore), "15");
  host.ClickCell(kGrid, {0, v});
  EXPECT_EQ(Text(IDC_TABLE_STATUS), "流速高于该管径的建筑给水流速上限，已标出。");
  host.ClickCell(kGrid, {1, v});
  EXPECT_EQ(Text(IDC_TABLE_STATUS), "流速低于 0.6 m/s，已标出。");
}

TEST_F(TableTest, AWiderWindowGivesTheGridTheRoom) {
  const CRect grid = host.FindById(kGrid)->rect;
  const CRect close = host.FindById(IDCANCEL)->rect;
  const CRect client = host.MapDialogRect({0, 0, 660, 316});
  host.Resize(client.Width() + 100, client.Height() + 50);
  EXPECT_EQ(host.FindById(kGrid)->rect.Width(), grid.Width() + 100);
  EXPECT_EQ(host.FindById(kGrid)->rect.Height(), grid.Height() + 50);
  EXPECT_EQ(host.FindById(IDCANCEL)->rect.left, close.left + 100);
  EXPECT_EQ(host.FindById(IDCANCEL)->rect.top, close.top + 50);
  // Never smaller than its template.
  host.Resize(10, 10);
  EXPECT_EQ(host.FindById(kGrid)->rect, grid);
}

}  // namespace

// Ctrl+P in the grid, and the window's system menu, give the run's calculation
// sheet: every section as the window shows it, the totals and H.
TEST_F(TableTest, CtrlPPrintsTheRunsSheetAsTheWindowShowsIt) {
  MemoryPrintSystem printing;
  TypeFive();
  const std::string total = Text(IDC_TABLE_FRICTION_SUM);
  const ModalRun previous = SetModalRun([](CDialog& sheet, MemoryControlHost& window) {
    EXPECT_EQ(sheet.TemplateId(), IDD_SHEET);
    window.Click(IDOK);
  });
  host.ClickCell(kGrid, {0, 0});
  host.PressKey('P', kGridControl);
  ASSERT_EQ(printing.documents.size(), 1u);
  std::vector<std::string> texts;
  for (const MemoryPrintedPage& page : printing.documents[0].pages)
    for (const std::string& text : page.Texts()) texts.push_back(Cp936ToUtf8(text));
  for (const char* wanted : {"1-2", "5-6", "200", "0.013"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), wanted), texts.end()) << wanted;
  EXPECT_NE(std::find(texts.begin(), texts.end(), Cell(4, TableColumn::kFrictionSum)), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), total), texts.end());

  host.SysCommand(IDM_SAVE_SHEET_PDF);
  ASSERT_EQ(printing.documents.size(), 2u);
  EXPECT_TRUE(printing.documents[1].pdf);
  SetModalRun(previous);
}
