// What every windowing layer's grid gives a dialog: the same rows run against
// the in-memory windows and the real ones, on the table window's grid.
#include "tests/platform/HostContract.h"

#include "platform/CGridCtrl.h"
#include "platform/CWinApp.h"
#include "platform/CommonControls.h"
#include "platform/Cp936.h"
#include "platform/DialogHost.h"
#include "platform/GridHost.h"
#include "platform/GridNotices.h"
#include "platform/Messages.h"
#include "res/TableIds.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr unsigned kF2 = VK_F2, kEnter = VK_RETURN, kEscape = VK_ESCAPE, kTab = VK_TAB, kDown = VK_DOWN,
                   kRight = VK_RIGHT, kLeft = VK_LEFT, kUp = VK_UP, kInsert = VK_INSERT, kDelete = VK_DELETE;

// A dialog over the table window's template that records what its grid tells
// it, and can refuse every edit.
class GridDialog : public CDialog {
public:
  GridDialog() : CDialog(IDD_TABLE_DIALOG) {}

  struct Notice {
    UINT code;
    int row = -1, column = -1;    // GN_SELCHANGED's and GN_ENDEDIT's
    std::string text;             // GN_ENDEDIT's, UTF-8
    UINT key = 0, modifiers = 0;  // GN_KEYDOWN's
    bool operator==(const Notice&) const = default;
    friend void PrintTo(const Notice& n, std::ostream* os) {
      *os << "{" << static_cast<int>(n.code) << ", " << n.row << ", " << n.column << ", \"" << n.text << "\", " << n.key
          << ", " << n.modifiers << "}";
    }
  };
  std::vector<Notice> notices;
  bool refuseEdits = false;

  std::vector<Notice> Of(UINT code) const {
    std::vector<Notice> of;
    for (const Notice& n : notices)
      if (n.code == code) of.push_back(n);
    return of;
  }

  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header->idFrom != static_cast<UINT>(IDC_TABLE_GRID)) return CDialog::OnNotify(wParam, lParam, pResult);
    Notice notice{header->code, -1, -1, {}, 0, 0};
    if (header->code == GN_SELCHANGED) {
      const auto* n = reinterpret_cast<const NMGRID*>(lParam);
      notice.row = n->row;
      notice.column = n->column;
    } else if (header->code == GN_ENDEDIT) {
      const auto* n = reinterpret_cast<const NMGRIDEDIT*>(lParam);
      notice.row = n->row;
      notice.column = n->column;
      notice.text = Cp936ToUtf8(std::string_view(n->text, n->length));
      *pResult = refuseEdits ? 1 : 0;
    } else if (header->code == GN_KEYDOWN) {
      const auto* n = reinterpret_cast<const NMGRIDKEY*>(lParam);
      notice.key = n->key;
      notice.modifiers = n->modifiers;
    } else {
      return CDialog::OnNotify(wParam, lParam, pResult);
    }
    notices.push_back(notice);
    return TRUE;
  }
};

GridHost& GridOf(CDialog& dialog) {
  DialogHost* host = dialog.GetHost();
  return *host->Grid(host->FindControl(IDC_TABLE_GRID));
}

// Three columns, the middle one read-only, and three rows of texts.
GridHost& ThreeByThree(CDialog& dialog) {
  GridHost& grid = GridOf(dialog);
  grid.InsertColumn(0, "A", LVCFMT_LEFT, 80, false);
  grid.InsertColumn(1, Utf8ToCp936("乙"), LVCFMT_RIGHT, 80, true);
  grid.InsertColumn(2, "C", LVCFMT_RIGHT, 80, false);
  grid.SetRowCount(3);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) grid.SetCellText(r, c, std::string(1, static_cast<char>('a' + c)) + std::to_string(r));
  return grid;
}

GridCell At(int row, int column) { return {row, column}; }

using Shown = std::vector<std::vector<std::string>>;

struct Row {
  const char* name;
  std::function<void(GridDialog&, UserWindow&)> inside;  // ends with the dialog still running
  friend void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }
};

const Row kRows[] = {
    {"AGridShowsItsHeadingsAndCells",
     [](GridDialog& d, UserWindow& w) {
       GridHost& grid = ThreeByThree(d);
       grid.SetCellText(1, 1, Utf8ToCp936("管段 2"));
       EXPECT_FALSE(grid.SetCellText(3, 0, "none"));
       EXPECT_FALSE(grid.SetCellText(0, 3, "none"));
       EXPECT_EQ(w.GridShown(IDC_TABLE_GRID),
                 (Shown{{"A", "乙", "C"}, {"a0", "b0", "c0"}, {"a1", "管段 2", "c1"}, {"a2", "b2", "c2"}}));
       // Rows with cells get a current cell; fewer rows keep it inside.
       EXPECT_EQ(grid.GetSelection().current, At(0, 0));
       grid.SetSelection(At(2, 2), At(2, 2));
       grid.SetRowCount(2);
       EXPECT_EQ(grid.GetSelection().current, At(1, 2));
       EXPECT_EQ(w.GridShown(IDC_TABLE_GRID), (Shown{{"A", "乙", "C"}, {"a0", "b0", "c0"}, {"a1", "管段 2", "c1"}}));
     }},
    {"TypingOverACellEditsItAndEnterCommitsAndMovesDown",
     [](GridDialog& d, UserWindow& w) {
       GridHost& grid = ThreeByThree(d);
       w.ClickCell(IDC_TABLE_GRID, 0, 2, false);
       EXPECT_EQ(w.FocusId(), IDC_TABLE_GRID);
       EXPECT_EQ(grid.GetSelection().current, At(0, 2));
       w.TypeText("12.5");
       EXPECT_TRUE(grid.IsEditing());
       EXPECT_EQ(w.EditorShown(IDC_TABLE_GRID), "12.5");
       EXPECT_EQ(grid.GetCellText(0, 2), "c0");  // not yet
       w.PressKey(kEnter, 0);
       EXPECT_FALSE(grid.IsEditing());
       EXPECT_EQ(d.Of(GN_ENDEDIT), (std::vector<GridDialog::Notice>{{GN_ENDEDIT, 0, 2, "12.5", 0, 0}}));
       EXPECT_EQ(grid.GetCellText(0, 2), "12.5");
       EXPECT_EQ(grid.GetSelection().current, At(1, 2));
       // Enter outside an edit moves on too, and is never the dialog's OK.
       w.PressKey(kEnter, 0);
       EXPECT_EQ(grid.GetSelection().current, At(2, 2));
     }},
    {"F2EditsInPlaceAndEscapeCancels",
     [](GridDialog& d, UserWindow& w) {
       GridHost& grid = ThreeByThree(d);
       w.ClickCell(IDC_TABLE_GRID, 1, 0, false);
       w.PressKey(kF2, 0);
       EXPECT_EQ(w.EditorShown(IDC_TABLE_GRID), "a1");
       w.TypeText("5");
       EXPECT_EQ(w.EditorShown(IDC_TABLE_GRID), "a15");
       w.PressKey(kEscape, 0);
       EXPECT_FALSE(grid.IsEditing());
       EXPECT_EQ(w.EditorShown(IDC_TABLE_GRID), "(no editor)");
       EXPECT_EQ(grid.GetCellText(1, 0), "a1");
       EXPECT_TRUE(d.Of(GN_ENDEDIT).empty());
       EXPECT_EQ(grid.GetSelection().current, At(1, 0));
     }},
    {"TabCommitsAndMovesOnAcrossTheRows",
     [](GridDialog& d, UserWindow& w) {
       GridHost& grid = ThreeByThree(d);
       w.ClickCell(IDC_TABLE_GRID, 0, 2, false);
       w.TypeText("7");
       w.PressKey(kTab, 0);
       EXPECT_EQ(grid.GetCellText(0, 2), "7");
       EXPECT_EQ(grid.GetSelection().current, At(1, 0));
       w.PressKey(kTab, kGridShift);
       EXPECT_EQ(grid.GetSelection().current, At(0, 2));
       EXPECT_EQ(d.Of(GN_ENDEDIT).size(), 1u);
     }},
    {"ShiftWithTheArrowsOrAClickSelectsABlock",
     [](GridDialog& d, UserWindow& w) {
       GridHost& grid = ThreeByThree(d);
       w.ClickCell(IDC_TABLE_GRID, 0, 0, false);
       w.PressKey(kDown, kGridShift);
       w.PressKey(kRight, kGridShift);
       EXPECT_EQ(grid.GetSelection(), (GridSelection{At(0, 0), At(1, 1)}));
       w.ClickCell(IDC_TABLE_GRID, 2, 2, true);
       EXPECT_EQ(grid.GetSelection(), (GridSelection{At(0, 0), At(2, 2)}));
       w.PressKey(kLeft, 0);  // a plain arrow leaves one cell selected
       EXPECT_EQ(grid.GetSelection(), (GridSelection{At(2, 1), At(2, 1)}));
       w.PressKey(kUp, 0);
       w.PressKey(kUp, 0);
       w.PressKey(kUp, 0);  // the first row stays
       EXPECT_EQ(grid.GetSelection().current, At(0, 1));
       const std::vector<GridDialog::Notice> moves = d.Of(GN_SELCHANGED);
       ASSERT_FALSE(moves.empty());
       EXPECT_EQ(moves.back(), (GridDialog::Notice{GN_SELCHANGED, 0, 1, {}, 0, 0}));
     }},
    {"AReadOnlyColumnTakesNoTyping",
     [](GridDialog& d, UserWindow& w) {
       GridHost& grid = ThreeByThree(d);
       w.ClickCell(IDC_TABLE_GRID, 1, 1, false);
       w.TypeText("9");
       EXPECT_FALSE(grid.IsEditing());
       w.PressKey(kF2, 0);
       EXPECT_FALSE(grid.IsEditing());
       EXPECT_EQ(grid.GetCellText(1, 1), "b1");
       EXPECT_TRUE(d.Of(GN_ENDEDIT).empty());
     }},
    {"TheKeysTheGridLeavesGoToItsDialog",
     [](GridDialog& d, UserWindow& w) {
       ThreeByThree(d);
       w.ClickCell(IDC_TABLE_GRID, 1, 0, false);
       w.PressKey(kInsert, 0);
       w.PressKey(kDelete, 0);
       w.PressKey('Z', kGridControl);
       w.PressKey(kDown, kGridControl);
       EXPECT_EQ(d.Of(GN_KEYDOWN), (std::vector<GridDialog::Notice>{{GN_KEYDOWN, -1, -1, "", kInsert, 0},
                                                                    {GN_KEYDOWN, -1, -1, "", kDelete, 0},
                                                                    {GN_KEYDOWN, -1, -1, "", 'Z', kGridControl},
                                                                    {GN_KEYDOWN, -1, -1, "", kDown, kGridControl}}));
     }},
    {"AnEditTheDialogRefusesKeepsTheCellsText",
     [](GridDialog& d, UserWindow& w) {
       GridHost& grid = ThreeByThree(d);
       d.refuseEdits = true;
       w.ClickCell(IDC_TABLE_GRID, 2, 0, false);
       w.TypeText("x");
       w.PressKey(kEnter, 0);
       EXPECT_EQ(d.Of(GN_ENDEDIT), (std::vector<GridDialog::Notice>{{GN_ENDEDIT, 2, 0, "x", 0, 0}}));
       EXPECT_EQ(grid.GetCellText(2, 0), "a2");
     }},
    {"ADoubleClickEditsTheCell",
     [](GridDialog& d, UserWindow& w) {
       GridHost& grid = ThreeByThree(d);
       w.DoubleClickCell(IDC_TABLE_GRID, 2, 2);
       EXPECT_TRUE(grid.IsEditing());
       EXPECT_EQ(w.EditorShown(IDC_TABLE_GRID), "c2");
       // A click on another cell commits the edit.
       w.TypeText("3");
       w.ClickCell(IDC_TABLE_GRID, 0, 0, false);
       EXPECT_EQ(grid.GetCellText(2, 2), "c23");
       EXPECT_EQ(grid.GetSelection().current, At(0, 0));
     }},
    {"ChineseTypedIntoACellReachesTheDialogAsCodePage936",
     [](GridDialog& d, UserWindow& w) {
       GridHost& grid = ThreeByThree(d);
       w.ClickCell(IDC_TABLE_GRID, 0, 0, false);
       w.PressKey(kF2, 0);
       w.TypeText("干管");
       w.PressKey(kEnter, 0);
       EXPECT_EQ(grid.GetCellText(0, 0), Utf8ToCp936("a0干管"));
       ASSERT_EQ(d.Of(GN_ENDEDIT).size(), 1u);
       EXPECT_EQ(d.Of(GN_ENDEDIT)[0].text, "a0干管");
     }},
    {"AnEditOffersItsColumnsChoicesAndTakesAnyText",
     [](GridDialog& d, UserWindow& w) {
       GridHost& grid = ThreeByThree(d);
       grid.SetColumnChoices(2, {Utf8ToCp936("PE100 SDR17 dn110"), Utf8ToCp936("钢管 DN100")});
       w.ClickCell(IDC_TABLE_GRID, 1, 2, false);
       w.PressKey(kF2, 0);
       EXPECT_EQ(w.EditorChoices(IDC_TABLE_GRID), (std::vector<std::string>{"PE100 SDR17 dn110", "钢管 DN100"}));
       w.TypeText("9");
       w.PressKey(kEnter, 0);
       EXPECT_EQ(grid.GetCellText(1, 2), "c19");
       // Another column offers nothing.
       w.ClickCell(IDC_TABLE_GRID, 0, 0, false);
       w.PressKey(kF2, 0);
       EXPECT_TRUE(w.EditorChoices(IDC_TABLE_GRID).empty());
       w.PressKey(kEscape, 0);
     }},
    {"MarkedCellsKeepTheirTexts",
     [](GridDialog& d, UserWindow& w) {
       GridHost& grid = ThreeByThree(d);
       EXPECT_TRUE(grid.SetCellMark(1, 2, GridMark::kRefused));
       EXPECT_TRUE(grid.SetCellMark(0, 1, GridMark::kFlagged));
       EXPECT_FALSE(grid.SetCellMark(5, 1, GridMark::kFlagged));
       EXPECT_EQ(grid.GetCellMark(1, 2), GridMark::kRefused);
       EXPECT_EQ(grid.GetCellMark(0, 1), GridMark::kFlagged);
       EXPECT_EQ(grid.GetCellMark(0, 0), GridMark::kNone);
       EXPECT_EQ(w.GridShown(IDC_TABLE_GRID)[2][2], "c1");
     }},
};

class GridContract : public testing::TestWithParam<Row> {
protected:
  ~GridContract() override { AfxGetApp()->m_pMainWnd = nullptr; }
};

TEST_P(GridContract, Holds) {
  GridDialog dialog;
  bool ran = false;
  const int result = Driver().Run(dialog, [&](UserWindow& window) {
    ran = true;
    GetParam().inside(dialog, window);
    // Still open: the grid took its keys. Esc outside an edit is the dialog's Cancel.
    GridHost& grid = GridOf(dialog);
    grid.EndEdit(false);
    window.PressKey(kEscape, 0);
  });
  EXPECT_TRUE(ran);
  EXPECT_EQ(result, IDCANCEL);
}

INSTANTIATE_TEST_SUITE_P(Rows, GridContract, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

TEST(GridContractFramework, AGridMemberDoesNothingWithoutAWindow) {
  CGridCtrl grid;
  EXPECT_EQ(grid.InsertColumn(0, "A", LVCFMT_LEFT, 10), -1);
  EXPECT_EQ(grid.GetRowCount(), 0);
  EXPECT_EQ(grid.GetItemText(0, 0), "");
  EXPECT_EQ(grid.GetCurrentCell(), (GridCell{}));
}

}  // namespace
