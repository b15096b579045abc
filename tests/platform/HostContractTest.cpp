// What every windowing layer gives a dialog, whichever one runs it: the same
// rows run against the in-memory windows and against the real ones.
#include "tests/platform/HostContract.h"

#include "platform/CDC.h"
#include "platform/CMenu.h"
#include "platform/CWinApp.h"
#include "platform/ComboHost.h"
#include "platform/CommandIds.h"
#include "platform/CommonControls.h"
#include "platform/Cp936.h"
#include "platform/DialogHost.h"
#include "platform/ListHost.h"
#include "platform/Messages.h"
#include "res/ResourceIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A dialog over one of the program's templates that records the commands and
// notices it receives, draws its drawing controls in one colour, and can be
// told to end while it opens.
class ContractDialog : public CDialog {
public:
  explicit ContractDialog(UINT templateId) : CDialog(templateId) {}

  MESSAGE_MAP_MEMBERS();

  struct Command {
    int id;
    UINT code;
    bool fromControl;
  };
  struct Notice {
    UINT id;
    UINT code;
    int row;  // LVN_ITEMCHANGED's
    UINT newState, oldState;
    bool operator==(const Notice&) const = default;
    friend void PrintTo(const Notice& n, std::ostream* os) {
      *os << "{" << n.id << ", " << static_cast<int>(n.code) << ", row " << n.row << ", " << n.newState << ", "
          << n.oldState << "}";
    }
  };
  struct Drawn {
    UINT id;
    CRect area;
  };
  std::vector<Command> commands;
  std::vector<Notice> notices;
  std::vector<Drawn> drawn;
  COLORREF drawColour = RGB(255, 0, 0);
  std::optional<int> endWhileOpening;

  bool Received(int id, UINT code) const {
    for (const Command& c : commands)
      if (c.id == id && c.code == code && c.fromControl) return true;
    return false;
  }
  // Command `id` itself, from its control or from none (a dialog key).
  bool Commanded(int id) const {
    for (const Command& c : commands)
      if (c.id == id && c.code == BN_CLICKED) return true;
    return false;
  }

  BOOL OnInitDialog() override {
    const BOOL answer = CDialog::OnInitDialog();
    if (endWhileOpening) EndDialog(*endWhileOpening);
    return answer;
  }

  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    commands.push_back({static_cast<int>(LOWORD(wParam)), HIWORD(wParam), lParam != 0});
    return CDialog::OnCommand(wParam, lParam);
  }

  // The notices the framework's lists promise: a row's change of selection
  // and Enter. A platform's list may tell more (the focus row, its drawing).
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    Notice notice{static_cast<UINT>(header->idFrom), header->code, -1, 0, 0};
    if (header->code == LVN_ITEMCHANGED) {
      const auto* change = reinterpret_cast<const NMLISTVIEW*>(lParam);
      notice.row = change->iItem;
      notice.newState = change->uNewState & LVIS_SELECTED;
      notice.oldState = change->uOldState & LVIS_SELECTED;
      if (notice.newState != notice.oldState) notices.push_back(notice);
    } else if (header->code == NM_RETURN) {
      notices.push_back(notice);
    }
    return CDialog::OnNotify(wParam, lParam, pResult);
  }

  void OnDrawItem(int id, DRAWITEMSTRUCT* item) {
    drawn.push_back({static_cast<UINT>(id), item->rcItem});
    CDC dc(this, item->hDC);
    dc.FillSolidRect(item->rcItem, drawColour);
  }
};

MESSAGE_MAP(ContractDialog, CDialog, OnMessage(WM_DRAWITEM, &ContractDialog::OnDrawItem))

// Leaves WM_INITDIALOG's answer to the default processing.
class DefaultInitDialog : public ContractDialog {
public:
  DefaultInitDialog() : ContractDialog(IDD_MAIN_DIALOG) {}
  MESSAGE_MAP_MEMBERS();
  LRESULT OnInit(WPARAM, LPARAM) {
    CDialog::OnInitDialog();
    return Default();
  }
};

MESSAGE_MAP(DefaultInitDialog, ContractDialog, OnMessage(WM_INITDIALOG, &DefaultInitDialog::OnInit))

// The sizing window's table.
ListHost& TableOf(CDialog& dialog) {
  DialogHost* host = dialog.GetHost();
  return *host->List(host->FindControl(IDC_SIZE_TABLE));
}

// A list of three rows on the sizing window's table, nothing selected.
ListHost& ThreeRows(CDialog& dialog) {
  ListHost& list = TableOf(dialog);
  list.InsertColumn(0, "DN", LVCFMT_RIGHT, 60);
  for (int row = 0; row < 3; ++row) list.InsertItem(row, std::to_string(100 * (row + 1)));
  return list;
}

using Notice = ContractDialog::Notice;

Notice Changed(int row, UINT newState, UINT oldState) {
  return {static_cast<UINT>(IDC_SIZE_TABLE), LVN_ITEMCHANGED, row, newState, oldState};
}

// The sizing window's series box, with four items and the first chosen.
ComboHost& SeriesBox(CDialog& dialog, bool filled = true) {
  DialogHost* host = dialog.GetHost();
  ComboHost& box = *host->Combo(host->FindControl(IDC_PIPE_SERIES));
  if (filled) {
    for (const char* item : {"nominal", "PE100 SDR11", "PE100 SDR17", "PVC-U PN1.0"}) box.AddString(item);
    box.SetCurSel(0);
  }
  return box;
}

std::string TextOf(CDialog& dialog, int id) {
  DialogHost* host = dialog.GetHost();
  return host != nullptr ? host->GetText(host->FindControl(id)) : std::string("(no window)");
}

struct Row {
  const char* name;
  UINT templateId;
  std::function<void(ContractDialog&, UserWindow&)> inside;  // ends the run, or leaves it to be broken off
  int result;                                                // DoModal's
  friend void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }
};

const Row kRows[] = {
    {"EnterInAFieldIsOk", IDD_MAIN_DIALOG, [](ContractDialog&, UserWindow& w) { w.PressEnter(); }, IDOK},
    {"EnterOnTheDefaultButtonIsOk", IDD_ABOUTBOX, [](ContractDialog&, UserWindow& w) { w.PressEnter(); }, IDOK},
    {"EnterOnAFocusedButtonPressesIt", IDD_MAIN_DIALOG,
     [](ContractDialog& d, UserWindow& w) {
       w.Focus(IDC_CALCULATE);
       w.PressEnter();
       EXPECT_TRUE(d.Received(IDC_CALCULATE, BN_CLICKED));
       w.PressEscape();  // still running: Enter was no OK
     },
     IDCANCEL},
    {"EscapeIsCancel", IDD_MAIN_DIALOG, [](ContractDialog&, UserWindow& w) { w.PressEscape(); }, IDCANCEL},
    {"AltF4IsCancel", IDD_MAIN_DIALOG, [](ContractDialog&, UserWindow& w) { w.PressAltF4(); }, IDCANCEL},
    {"TheCloseBoxIsCancel", IDD_ABOUTBOX, [](ContractDialog&, UserWindow& w) { w.ClickCloseBox(); }, IDCANCEL},
    {"TheSystemMenusCloseIsCancel", IDD_MAIN_DIALOG,
     [](ContractDialog&, UserWindow& w) { w.ChooseFromSystemMenu(SC_CLOSE); }, IDCANCEL},
    {"TheSystemMenuHoldsThePlatformsMoveAndClose", IDD_ABOUTBOX,
     [](ContractDialog&, UserWindow& w) {
       // Whatever else the platform puts there, and in its own words.
       const std::vector<UserWindow::MenuItem> shown = w.SystemMenuAsShown();
       const auto at = [&](unsigned command) {
         return std::find_if(shown.begin(), shown.end(),
                             [&](const UserWindow::MenuItem& i) { return i.command == command; });
       };
       ASSERT_NE(at(SC_MOVE), shown.end());
       ASSERT_NE(at(SC_CLOSE), shown.end());
       EXPECT_LT(at(SC_MOVE), at(SC_CLOSE));
       EXPECT_FALSE(at(SC_CLOSE)->text.empty());
       w.PressEscape();
     },
     IDCANCEL},
    {"AnItemTheFrameworkAppendsComesAfterThePlatformsOwn", IDD_ABOUTBOX,
     [](ContractDialog& d, UserWindow& w) {
       CMenu* menu = d.GetSystemMenu(FALSE);
       ASSERT_NE(menu, nullptr);
       std::vector<UserWindow::MenuItem> expected = w.SystemMenuAsShown();
       menu->AppendMenu(MF_SEPARATOR);
       menu->AppendMenu(MF_STRING, 0x0010, Utf8ToCp936("关于(&A)..."));
       expected.push_back({"-", 0});
       expected.push_back({"关于(&A)...", 0x0010});
       EXPECT_EQ(w.SystemMenuAsShown(), expected);
       w.PressEscape();
     },
     IDCANCEL},
    {"OpeningFocusesTheFirstTabStop", IDD_MAIN_DIALOG,
     [](ContractDialog&, UserWindow& w) {
       EXPECT_EQ(w.FocusId(), IDC_PIPE_LENGTH);
       w.PressEscape();
     },
     IDCANCEL},
    {"OpeningFocusesTheOnlyTabStop", IDD_ABOUTBOX,
     [](ContractDialog&, UserWindow& w) {
       EXPECT_EQ(w.FocusId(), IDOK);
       w.PressEscape();
     },
     IDCANCEL},
    {"TypedChineseReachesTheFrameworkAsCodePage936", IDD_MAIN_DIALOG,
     [](ContractDialog& d, UserWindow& w) {
       w.Type(IDC_MANNING_N, "二点五");
       EXPECT_EQ(TextOf(d, IDC_MANNING_N), Utf8ToCp936("二点五"));
       EXPECT_TRUE(d.Received(IDC_MANNING_N, EN_CHANGE));
       w.PressEscape();
     },
     IDCANCEL},
    {"ACharacterOutsideCodePage936ReadsAsAQuestionMark", IDD_MAIN_DIALOG,
     [](ContractDialog& d, UserWindow& w) {
       w.Type(IDC_FLOW_RATE, "\xF0\x9F\x98\x80");
       EXPECT_EQ(TextOf(d, IDC_FLOW_RATE), "?");
       w.PressEscape();
     },
     IDCANCEL},
    {"ATextTheFrameworkSetsIsShownAndNotified", IDD_MAIN_DIALOG,
     [](ContractDialog& d, UserWindow& w) {
       DialogHost* host = d.GetHost();
       host->SetText(host->FindControl(IDC_PRESSURE_DROP), Utf8ToCp936("管段 2.5"));
       EXPECT_EQ(w.Shown(IDC_PRESSURE_DROP), "管段 2.5");
       EXPECT_TRUE(d.Received(IDC_PRESSURE_DROP, EN_CHANGE));
       w.PressEscape();
     },
     IDCANCEL},
    {"AClickIsTheButtonsCommand", IDD_MAIN_DIALOG,
     [](ContractDialog& d, UserWindow& w) {
       w.Click(IDC_CALCULATE);
       EXPECT_TRUE(d.Received(IDC_CALCULATE, BN_CLICKED));
       w.PressEscape();
     },
     IDCANCEL},
    {"AMissingControlIsNone", IDD_ABOUTBOX,
     [](ContractDialog& d, UserWindow& w) {
       EXPECT_EQ(d.GetDlgItem(IDC_PIPE_LENGTH), nullptr);
       w.PressEscape();
     },
     IDCANCEL},
    {"ADisabledWindowTakesNoInput", IDD_MAIN_DIALOG,
     [](ContractDialog& d, UserWindow& w) {
       d.EnableWindow(FALSE);
       d.commands.clear();  // what disabling itself reports, as the focus leaving
       w.Type(IDC_PIPE_LENGTH, "12");
       w.Click(IDC_CALCULATE);
       w.PressEscape();
       w.PressAltF4();
       EXPECT_TRUE(d.commands.empty());
       EXPECT_EQ(TextOf(d, IDC_PIPE_LENGTH), "");
       d.EnableWindow(TRUE);
       w.PressEscape();
     },
     IDCANCEL},
    {"AModalDialogHoldsItsOwnerDisabledAndIsItsActivePopup", IDD_MAIN_DIALOG,
     [](ContractDialog& main, UserWindow& w) {
       AfxGetApp()->m_pMainWnd = &main;
       ContractDialog about(IDD_ABOUTBOX);
       const int aboutResult = Driver().Run(about, [&](UserWindow& box) {
         EXPECT_FALSE(main.IsWindowEnabled());
         EXPECT_EQ(main.GetLastActivePopup(), &about);
         box.PressEnter();
       });
       EXPECT_EQ(aboutResult, IDOK);
       EXPECT_TRUE(main.IsWindowEnabled());
       EXPECT_EQ(main.GetLastActivePopup(), &main);
       w.PressEscape();
     },
     IDCANCEL},
    {"ADialogOverItsWaitingOwnerIsCentredOverIt", IDD_MAIN_DIALOG,
     [](ContractDialog& main, UserWindow& w) {
       // The placement rule (platform/DialogPlacement.h), applied by every
       // layer that places windows: halves truncated, the frame counted.
       AfxGetApp()->m_pMainWnd = &main;
       ContractDialog about(IDD_ABOUTBOX);
       Driver().Run(about, [&](UserWindow& box) {
         const std::optional<CRect> owner = w.FrameOnScreen();
         const std::optional<CRect> frame = box.FrameOnScreen();
         ASSERT_EQ(owner.has_value(), frame.has_value());
         if (frame) {
           EXPECT_EQ(frame->left, (owner->left + owner->right) / 2 - frame->Width() / 2);
           EXPECT_EQ(frame->top, (owner->top + owner->bottom) / 2 - frame->Height() / 2);
         }
         box.PressEnter();
       });
       w.PressEscape();
     },
     IDCANCEL},
    {"ARunLeftOpenIsBrokenOff", IDD_ABOUTBOX, [](ContractDialog&, UserWindow&) {}, -1},
    {"AListShowsTheColumnsAndRowsItIsGiven", IDD_SIZING_DIALOG,
     [](ContractDialog& d, UserWindow& w) {
       ListHost& list = TableOf(d);
       EXPECT_EQ(list.InsertColumn(0, Utf8ToCp936("管径"), LVCFMT_LEFT, 60), 0);
       EXPECT_EQ(list.InsertColumn(1, "h", LVCFMT_RIGHT, 80), 1);
       EXPECT_EQ(list.InsertItem(0, "500"), 0);
       EXPECT_EQ(list.InsertItem(5, "600"), 1);  // past the end: appended
       EXPECT_TRUE(list.SetItemText(1, 1, "0.5"));
       // A column and a row put in front move the others on, texts and all.
       EXPECT_EQ(list.InsertColumn(1, "D", LVCFMT_RIGHT, 60), 1);
       EXPECT_EQ(list.InsertItem(0, "450"), 0);
       EXPECT_TRUE(list.SetItemText(2, 1, "0.6"));
       EXPECT_FALSE(list.SetItemText(3, 0, "none"));
       EXPECT_FALSE(list.SetItemText(2, 3, "none"));
       EXPECT_EQ(w.ListShown(IDC_SIZE_TABLE),
                 (std::vector<std::vector<std::string>>{
                     {"管径", "D", "h"}, {"450", "", ""}, {"500", "", ""}, {"600", "0.6", "0.5"}}));
       // A column taken away takes its texts; the rest move on.
       EXPECT_TRUE(list.DeleteColumn(1));
       EXPECT_FALSE(list.DeleteColumn(2));
       EXPECT_EQ(w.ListShown(IDC_SIZE_TABLE),
                 (std::vector<std::vector<std::string>>{{"管径", "h"}, {"450", ""}, {"500", ""}, {"600", "0.5"}}));
       EXPECT_TRUE(list.DeleteColumn(0));
       EXPECT_TRUE(list.DeleteColumn(0));
       EXPECT_EQ(list.InsertColumn(0, "DN", LVCFMT_RIGHT, 60), 0);
       EXPECT_EQ(w.ListShown(IDC_SIZE_TABLE).front(), (std::vector<std::string>{"DN"}));
       w.PressEscape();
     },
     IDCANCEL},
    {"SelectingARowReportsEachRowThatChanges", IDD_SIZING_DIALOG,
     [](ContractDialog& d, UserWindow& w) {
       ListHost& list = ThreeRows(d);
       EXPECT_EQ(list.GetSelectedItem(), -1);
       list.SelectItem(1);
       EXPECT_EQ(d.notices, (std::vector<Notice>{Changed(1, LVIS_SELECTED, 0)}));
       d.notices.clear();
       list.SelectItem(2);
       EXPECT_EQ(d.notices, (std::vector<Notice>{Changed(1, 0, LVIS_SELECTED), Changed(2, LVIS_SELECTED, 0)}));
       EXPECT_EQ(list.GetSelectedItem(), 2);
       d.notices.clear();
       list.DeleteAllItems();
       EXPECT_EQ(d.notices, (std::vector<Notice>{Changed(2, 0, LVIS_SELECTED)}));
       EXPECT_EQ(w.ListShown(IDC_SIZE_TABLE), (std::vector<std::vector<std::string>>{{"DN"}}));
       EXPECT_EQ(list.GetSelectedItem(), -1);
       w.PressEscape();
     },
     IDCANCEL},
    {"AClickAndTheArrowsMoveTheSelection", IDD_SIZING_DIALOG,
     [](ContractDialog& d, UserWindow& w) {
       ListHost& list = ThreeRows(d);
       w.ClickRow(IDC_SIZE_TABLE, 0);
       EXPECT_EQ(w.FocusId(), IDC_SIZE_TABLE);
       EXPECT_EQ(list.GetSelectedItem(), 0);
       w.PressDown();
       EXPECT_EQ(list.GetSelectedItem(), 1);
       w.PressDown();
       w.PressDown();  // the last row stays selected
       EXPECT_EQ(list.GetSelectedItem(), 2);
       EXPECT_EQ(d.notices.back(), Changed(2, LVIS_SELECTED, 0));
       w.PressEscape();
     },
     IDCANCEL},
    {"EnterInAListIsItsReturnNotice", IDD_SIZING_DIALOG,
     [](ContractDialog& d, UserWindow& w) {
       ThreeRows(d);
       w.FocusOn(IDC_SIZE_TABLE);
       w.PressEnter();
       ASSERT_FALSE(d.notices.empty());
       EXPECT_EQ(d.notices.back().code, NM_RETURN);
       EXPECT_EQ(d.notices.back().id, static_cast<UINT>(IDC_SIZE_TABLE));
       // Neither OK nor the default button (a platform's edits may report their focus meanwhile).
       EXPECT_FALSE(d.Commanded(IDOK));
       EXPECT_FALSE(d.Commanded(IDC_CHOOSE_SIZE));
       w.PressEscape();
     },
     IDCANCEL},
    {"EnterInAFieldPressesTheDefaultButton", IDD_SIZING_DIALOG,
     [](ContractDialog& d, UserWindow& w) {
       w.Type(IDC_HEAD_LOSS_LIMIT, "3");
       w.PressEnter();
       EXPECT_TRUE(d.Received(IDC_CHOOSE_SIZE, BN_CLICKED));
       w.PressEscape();
     },
     IDCANCEL},
    {"ADrawingShowsWhatItsDialogDrawsWhenInvalidated", IDD_SIZING_DIALOG,
     [](ContractDialog& d, UserWindow& w) {
       DialogHost* host = d.GetHost();
       HWND drawing = host->FindControl(IDC_HEAD_LOSS_CURVE);
       host->Invalidate(drawing);
       EXPECT_TRUE(w.WaitFor([&] { return !d.drawn.empty(); }));
       ASSERT_FALSE(d.drawn.empty());
       EXPECT_EQ(d.drawn.back().id, static_cast<UINT>(IDC_HEAD_LOSS_CURVE));
       // The control's own pixels: its 290 x 112 dialog units in the window's.
       CRect size{0, 0, 290, 112};
       d.MapDialogRect(&size);
       EXPECT_EQ(d.drawn.back().area, size);
       EXPECT_EQ(w.ColourAt(IDC_HEAD_LOSS_CURVE, 200, 80), RGB(255, 0, 0));
       d.drawColour = RGB(0, 0, 255);
       const std::size_t before = d.drawn.size();
       host->Invalidate(drawing);
       EXPECT_TRUE(w.WaitFor([&] { return d.drawn.size() > before; }));
       EXPECT_EQ(w.ColourAt(IDC_HEAD_LOSS_CURVE, 200, 80), RGB(0, 0, 255));
       w.PressEscape();
     },
     IDCANCEL},
    {"AComboBoxHoldsTheItemsItIsGiven", IDD_SIZING_DIALOG,
     [](ContractDialog& d, UserWindow& w) {
       ComboHost& box = SeriesBox(d, false);
       EXPECT_EQ(box.GetCount(), 0);
       EXPECT_EQ(box.GetCurSel(), CB_ERR);
       EXPECT_EQ(box.AddString("nominal"), 0);
       EXPECT_EQ(box.AddString(Utf8ToCp936("名义直径 DN/1000")), 1);
       EXPECT_EQ(box.AddString("PVC-U"), 2);  // in the order given, not sorted
       EXPECT_EQ(box.GetCount(), 3);
       EXPECT_EQ(box.GetCurSel(), CB_ERR);  // nothing chosen until the program chooses
       EXPECT_EQ(box.GetLBText(1), Utf8ToCp936("名义直径 DN/1000"));
       EXPECT_EQ(box.GetLBText(3), std::nullopt);
       EXPECT_EQ(box.GetLBText(-1), std::nullopt);
       EXPECT_EQ(box.SetCurSel(1), 1);
       EXPECT_EQ(w.Shown(IDC_PIPE_SERIES), "名义直径 DN/1000");
       EXPECT_EQ(TextOf(d, IDC_PIPE_SERIES), Utf8ToCp936("名义直径 DN/1000"));
       EXPECT_EQ(box.SetCurSel(7), CB_ERR);
       EXPECT_EQ(box.GetCurSel(), CB_ERR);
       EXPECT_EQ(w.Shown(IDC_PIPE_SERIES), "");
       // What the program chooses is not the user's change.
       EXPECT_FALSE(d.Received(IDC_PIPE_SERIES, CBN_SELCHANGE));
       box.ResetContent();
       EXPECT_EQ(box.GetCount(), 0);
       EXPECT_FALSE(w.IsDroppedDown(IDC_PIPE_SERIES));
       w.PressEscape();
     },
     IDCANCEL},
    {"TheArrowsChangeAComboBoxsChoiceAndReportIt", IDD_SIZING_DIALOG,
     [](ContractDialog& d, UserWindow& w) {
       ComboHost& box = SeriesBox(d);
       w.Focus(IDC_PIPE_SERIES);
       w.PressDown();
       EXPECT_EQ(box.GetCurSel(), 1);
       EXPECT_TRUE(d.Received(IDC_PIPE_SERIES, CBN_SELCHANGE));
       EXPECT_EQ(w.Shown(IDC_PIPE_SERIES), "PE100 SDR11");
       w.PressUp();
       w.PressUp();  // the first item stays chosen
       EXPECT_EQ(box.GetCurSel(), 0);
       EXPECT_FALSE(w.IsDroppedDown(IDC_PIPE_SERIES));
       w.PressEscape();  // a closed box leaves Esc to the dialog
     },
     IDCANCEL},
    {"ATypedCharacterChoosesTheNextItemStartingWithIt", IDD_SIZING_DIALOG,
     [](ContractDialog& d, UserWindow& w) {
       ComboHost& box = SeriesBox(d);
       w.Focus(IDC_PIPE_SERIES);
       w.TypeCharacter('p');  // whatever the letter's case
       EXPECT_EQ(box.GetCurSel(), 1);
       EXPECT_TRUE(d.Received(IDC_PIPE_SERIES, CBN_SELCHANGE));
       w.PressEscape();
     },
     IDCANCEL},
    {"F4OpensTheListAndEnterTakesTheChoiceThere", IDD_SIZING_DIALOG,
     [](ContractDialog& d, UserWindow& w) {
       ComboHost& box = SeriesBox(d);
       w.Focus(IDC_PIPE_SERIES);
       w.PressF4();
       EXPECT_TRUE(w.WaitFor([&] { return w.IsDroppedDown(IDC_PIPE_SERIES); }));
       w.PressDown();
       w.PressDown();
       w.PressEnter();
       EXPECT_TRUE(w.WaitFor([&] { return !w.IsDroppedDown(IDC_PIPE_SERIES); }));
       EXPECT_EQ(box.GetCurSel(), 2);
       EXPECT_TRUE(d.Received(IDC_PIPE_SERIES, CBN_SELCHANGE));
       // Enter was the list's: neither OK nor the default button.
       EXPECT_FALSE(d.Commanded(IDOK));
       EXPECT_FALSE(d.Commanded(IDC_CHOOSE_SIZE));
       w.PressEscape();
     },
     IDCANCEL},
    {"AltDownOpensTheListAndEscClosesItAlone", IDD_SIZING_DIALOG,
     [](ContractDialog& d, UserWindow& w) {
       SeriesBox(d);
       w.Focus(IDC_PIPE_SERIES);
       w.PressAltDown();
       EXPECT_TRUE(w.WaitFor([&] { return w.IsDroppedDown(IDC_PIPE_SERIES); }));
       w.PressEscape();
       EXPECT_TRUE(w.WaitFor([&] { return !w.IsDroppedDown(IDC_PIPE_SERIES); }));
       EXPECT_FALSE(d.Commanded(IDCANCEL));
       w.PressEscape();  // now the dialog's
     },
     IDCANCEL},
};

class HostContract : public testing::TestWithParam<Row> {
protected:
  ~HostContract() override { AfxGetApp()->m_pMainWnd = nullptr; }
};

TEST_P(HostContract, Holds) {
  ContractDialog dialog(GetParam().templateId);
  bool ran = false;
  const int result = Driver().Run(dialog, [&](UserWindow& window) {
    ran = true;
    GetParam().inside(dialog, window);
  });
  EXPECT_TRUE(ran);
  EXPECT_EQ(result, GetParam().result);
  EXPECT_EQ(dialog.GetHost(), nullptr);  // the window goes with the run
}

INSTANTIATE_TEST_SUITE_P(Rows, HostContract, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

TEST(HostContractOpening, ADialogEndedWhileOpeningIsNeverShown) {
  ContractDialog dialog(IDD_ABOUTBOX);
  dialog.endWhileOpening = 7;
  bool ran = false;
  EXPECT_EQ(Driver().Run(dialog, [&](UserWindow&) { ran = true; }), 7);
  EXPECT_FALSE(ran);
}

TEST(HostContractOpening, WmInitDialogLeftToTheDefaultProcessingFocusesTheFirstTabStop) {
  DefaultInitDialog dialog;
  int focus = 0;
  EXPECT_EQ(Driver().Run(dialog,
                         [&](UserWindow& window) {
                           focus = window.FocusId();
                           window.PressEscape();
                         }),
            IDCANCEL);
  EXPECT_EQ(focus, IDC_PIPE_LENGTH);
}

}  // namespace
