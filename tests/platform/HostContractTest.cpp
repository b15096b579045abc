// What every windowing layer gives a dialog, whichever one runs it: the same
// rows run against the in-memory windows and against the real ones.
#include "tests/platform/HostContract.h"

#include "platform/CWinApp.h"
#include "platform/CommandIds.h"
#include "platform/ControlHost.h"
#include "platform/Cp936.h"
#include "platform/Messages.h"
#include "res/ResourceIds.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

HostDriver* g_driver = nullptr;

// A dialog over one of the program's templates that records the commands it
// receives and can be told to end while it opens.
class ContractDialog : public CDialog {
public:
  explicit ContractDialog(UINT templateId) : CDialog(templateId) {}

  struct Command {
    int id;
    UINT code;
    bool fromControl;
  };
  std::vector<Command> commands;
  std::optional<int> endWhileOpening;

  bool Received(int id, UINT code) const {
    for (const Command& c : commands)
      if (c.id == id && c.code == code && c.fromControl) return true;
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
};

// Leaves WM_INITDIALOG's answer to the default processing.
class DefaultInitDialog : public ContractDialog {
public:
  DefaultInitDialog() : ContractDialog(IDD_MAIN_DIALOG) {}
  const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }
  static const MessageMap* GetThisMessageMap() {
    static const MessageMapEntry entries[] = {OnMessage(WM_INITDIALOG, &DefaultInitDialog::OnInit)};
    static const MessageMap map{CDialog::GetThisMessageMap(), entries};
    return &map;
  }
  LRESULT OnInit(WPARAM, LPARAM) {
    CDialog::OnInitDialog();
    return Default();
  }
};

std::string TextOf(CDialog& dialog, int id) {
  ControlHost* host = dialog.GetHost();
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
    {"TheSystemMenuIsMoveSeparatorClose", IDD_ABOUTBOX,
     [](ContractDialog&, UserWindow& w) {
       EXPECT_EQ(w.SystemMenuAsShown(), (std::vector<std::string>{"移动(&M)", "-", "关闭(&C)\tAlt+F4"}));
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
       ControlHost* host = d.GetHost();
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
    {"ARunLeftOpenIsBrokenOff", IDD_ABOUTBOX, [](ContractDialog&, UserWindow&) {}, -1},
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

void SetHostDriver(HostDriver* driver) { g_driver = driver; }

HostDriver& Driver() { return *g_driver; }
