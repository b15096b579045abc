// The calculator window as a user meets it: how it opens, the worked example
// by each way of pressing 计算 (a click, Enter, Space), refused fields and
// where the focus goes, Enter and Esc ending it with its result, F1 in it and
// in its boxes, and the About box from its system menu.
#include "tests/scenarios/ProgramScenarios.h"

#include "calc/ComputePressureDrop.h"
#include "form/FormatFieldNumber.h"
#include "platform/CommandIds.h"
#include "platform/Messages.h"
#include "res/ResourceIds.h"
#include "res/TableIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using Box = UserWindow::Box;

constexpr int kFields[] = {IDC_PIPE_LENGTH, IDC_MANNING_N, IDC_PIPE_DIAMETER, IDC_FLOW_RATE, IDC_PRESSURE_DROP};

std::string Shown(double value) { return std::string(FormatFieldNumber(value, 15).view()); }

// The refusal box, as every refused field brings it up over the calculator window.
void ExpectTheRefusalBox(const Box& box) {
  EXPECT_EQ(box.text, "请键入一个数。");
  EXPECT_EQ(box.caption, AppName());
  EXPECT_EQ(box.buttons, 1);
  EXPECT_TRUE(box.warning);
  EXPECT_EQ(box.over, -1);
  EXPECT_FALSE(box.windowTookInput);
}

void ExpectTheHelpFailureBox(const Box& box, int over) {
  EXPECT_EQ(box.text, "启动帮助失败。");
  EXPECT_EQ(box.caption, AppName());
  EXPECT_EQ(box.over, over);
  EXPECT_FALSE(box.windowTookInput);
  // Over a box, the framework itself holds the calculator back: the system
  // holds only a box's owner.
  if (over >= 0) {
    EXPECT_FALSE(box.windowEnabled);
  }
}

// The worked example computed by `press`, one way of pressing 计算: the
// result shown, every input as typed, the window still open.
ProgramScenario WorkedExample(const char* name, void (*press)(UserWindow&)) {
  return {name,
          [press](CKorvaleDlg& d, UserWindow& w) {
            TypeTheWorkedExample(w);
            EXPECT_TRUE(w.AnswerBoxes([&] { press(w); }).empty());
            EXPECT_EQ(w.Shown(IDC_PRESSURE_DROP), kWorkedExampleHeadLoss);
            EXPECT_EQ(w.Shown(IDC_PIPE_LENGTH), "1000");
            EXPECT_EQ(w.Shown(IDC_MANNING_N), "0.013");
            EXPECT_EQ(w.Shown(IDC_PIPE_DIAMETER), "0.5");
            EXPECT_EQ(w.Shown(IDC_FLOW_RATE), "200");
            EXPECT_EQ(d.m_pressureDrop, ComputePressureDrop(1000, 0.013, 0.5f, 200));
            w.PressEscape();  // still open: Esc gives Cancel
          },
          IDCANCEL};
}

// A field that is not a number, refused on Enter (OK): the box, then the
// field with the focus and its whole text selected, every typed text kept.
ProgramScenario EnterRefuses(const char* name, int field, const char* text) {
  return {name,
          [field, text](CKorvaleDlg& d, UserWindow& w) {
            w.Type(field, text);
            w.Focus(IDC_PIPE_LENGTH);
            const std::vector<Box> boxes = w.AnswerBoxes([&] { w.PressEnter(); });
            ASSERT_EQ(boxes.size(), 1u);
            ExpectTheRefusalBox(boxes[0]);
            EXPECT_TRUE(d.IsWindowEnabled());
            EXPECT_EQ(w.FocusId(), field);
            EXPECT_EQ(w.Shown(field), text);
            EXPECT_TRUE(w.WholeTextSelected(field));
            w.PressEscape();
          },
          IDCANCEL};
}

// A bad field does not hold Cancel up, however it is given.
ProgramScenario CancelWithABadField(const char* name, void (*cancel)(UserWindow&)) {
  return {name,
          [cancel](CKorvaleDlg&, UserWindow& w) {
            w.Type(IDC_PIPE_LENGTH, "abc");
            EXPECT_TRUE(w.AnswerBoxes([&] { cancel(w); }).empty());
          },
          IDCANCEL};
}

// WM_SYSCOMMAND `command` from the window's system menu: whether it opens the About box.
ProgramScenario SystemCommand(const char* name, UINT command, bool opensAbout) {
  return {name,
          [command, opensAbout](CKorvaleDlg& d, UserWindow& w) {
            bool about = false;
            const bool opened = w.InDialogItOpens([&] { d.SendMessage(WM_SYSCOMMAND, command, 0); },
                                                  [&](UserWindow& box) {
                                                    about = box.Title() == "关于 Korvale";
                                                    box.PressEscape();
                                                  });
            EXPECT_EQ(opened, opensAbout);
            EXPECT_EQ(about, opensAbout);
            w.PressEscape();
          },
          IDCANCEL};
}

}  // namespace

std::vector<ProgramScenario> CalculatorScenarios() {
  return {
      {"OpensWithEveryFieldZeroAndTheFocusInL",
       [](CKorvaleDlg&, UserWindow& w) {
         EXPECT_EQ(w.Title(), "KorvaleV1.0.0");
         EXPECT_EQ(w.FocusId(), IDC_PIPE_LENGTH);
         for (const int id : kFields) EXPECT_EQ(w.Shown(id), "0") << id;
         w.PressEscape();
       },
       IDCANCEL},
      WorkedExample("TheWorkedExampleByAClickOnCalculate", [](UserWindow& w) { w.Click(IDC_CALCULATE); }),
      WorkedExample("TheWorkedExampleByEnterOnCalculate",
                    [](UserWindow& w) {
                      w.Focus(IDC_CALCULATE);
                      w.PressEnter();
                    }),
      WorkedExample("TheWorkedExampleBySpaceOnCalculate",
                    [](UserWindow& w) {
                      w.Focus(IDC_CALCULATE);
                      w.PressSpace();
                    }),
      {"CalculateRewritesEveryFieldInItsForm",
       [](CKorvaleDlg&, UserWindow& w) {
         w.Type(IDC_PIPE_LENGTH, "2.50");
         w.Type(IDC_MANNING_N, "0.013");
         w.Type(IDC_PIPE_DIAMETER, "0.123456789");
         w.Type(IDC_FLOW_RATE, "200");
         w.Click(IDC_CALCULATE);
         EXPECT_EQ(w.Shown(IDC_PIPE_LENGTH), "2.5");
         EXPECT_EQ(w.Shown(IDC_MANNING_N), "0.013");
         EXPECT_EQ(w.Shown(IDC_PIPE_DIAMETER), "0.123457");  // six digits for the single-precision field
         EXPECT_EQ(w.Shown(IDC_FLOW_RATE), "200");
         EXPECT_EQ(w.Shown(IDC_PRESSURE_DROP), Shown(ComputePressureDrop(2.5, 0.013, 0.123456789f, 200)));
         w.PressEscape();
       },
       IDCANCEL},
      {"EnterInAnInputFieldIsOkWithTheTypedValues",
       [](CKorvaleDlg&, UserWindow& w) {
         TypeTheWorkedExample(w);
         w.Focus(IDC_FLOW_RATE);
         w.PressEnter();
       },
       IDOK,
       [](const CKorvaleDlg& d) {
         EXPECT_EQ(d.m_pipeLength, 1000);
         EXPECT_EQ(d.m_manningN, 0.013);
         EXPECT_EQ(d.m_pipeDiameter, 0.5f);
         EXPECT_EQ(d.m_flowRate, 200);
       }},
      {"AZeroDiameterShowsAnInfiniteHeadLoss",
       [](CKorvaleDlg&, UserWindow& w) {
         w.Type(IDC_PIPE_LENGTH, "1000");
         w.Type(IDC_MANNING_N, "0.013");
         w.Type(IDC_PIPE_DIAMETER, "0");
         w.Type(IDC_FLOW_RATE, "100");
         EXPECT_TRUE(w.AnswerBoxes([&] { w.Click(IDC_CALCULATE); }).empty());
         EXPECT_EQ(w.Shown(IDC_PRESSURE_DROP), "1.#INF");
         w.PressEscape();
       },
       IDCANCEL},
      {"EnterInLIsOk",
       [](CKorvaleDlg&, UserWindow& w) {
         w.Focus(IDC_PIPE_LENGTH);
         w.PressEnter();
       },
       IDOK},
      {"EnterInTheReadOnlyResultFieldIsOk",
       [](CKorvaleDlg&, UserWindow& w) {
         w.Focus(IDC_PRESSURE_DROP);
         w.PressEnter();
       },
       IDOK},
      {"EscIsCancelAndTakesNoTypedValue",
       [](CKorvaleDlg&, UserWindow& w) {
         TypeTheWorkedExample(w);
         w.PressEscape();
       },
       IDCANCEL,
       [](const CKorvaleDlg& d) {
         EXPECT_EQ(d.m_pipeLength, 0);
         EXPECT_EQ(d.m_pipeDiameter, 0.0f);
       }},
      EnterRefuses("EnterRefusesAnEmptiedField", IDC_PIPE_LENGTH, ""),
      EnterRefuses("EnterRefusesLetters", IDC_MANNING_N, "abc"),
      EnterRefuses("EnterRefusesChineseAndKeepsIt", IDC_PIPE_DIAMETER, "二点五"),
      {"CalculateRewritesARefusedFieldWithItsOpeningValue",
       [](CKorvaleDlg&, UserWindow& w) {
         w.Type(IDC_PIPE_LENGTH, "abc");
         const std::vector<Box> boxes = w.AnswerBoxes([&] { w.Click(IDC_CALCULATE); });
         ASSERT_EQ(boxes.size(), 1u);
         ExpectTheRefusalBox(boxes[0]);
         EXPECT_EQ(w.FocusId(), IDC_PIPE_LENGTH);
         EXPECT_EQ(w.Shown(IDC_PIPE_LENGTH), "0");
         w.PressEscape();
       },
       IDCANCEL},
      {"CalculateRewritesARefusedFieldWithItsLastValueAndComputesAnew",
       [](CKorvaleDlg&, UserWindow& w) {
         TypeTheWorkedExample(w);
         w.Click(IDC_CALCULATE);
         w.Type(IDC_PIPE_LENGTH, "");
         w.Type(IDC_FLOW_RATE, "100");
         const std::vector<Box> boxes = w.AnswerBoxes([&] { w.Click(IDC_CALCULATE); });
         ASSERT_EQ(boxes.size(), 1u);
         ExpectTheRefusalBox(boxes[0]);
         // D, read before L, is taken; L and the fields after it show their last values.
         EXPECT_EQ(w.FocusId(), IDC_PIPE_LENGTH);
         EXPECT_EQ(w.Shown(IDC_PIPE_LENGTH), "1000");
         EXPECT_EQ(w.Shown(IDC_FLOW_RATE), "200");
         EXPECT_EQ(w.Shown(IDC_PRESSURE_DROP), kWorkedExampleHeadLoss);
         w.PressEscape();
       },
       IDCANCEL},
      CancelWithABadField("EscIsCancelWithABadField", [](UserWindow& w) { w.PressEscape(); }),
      CancelWithABadField("AltF4IsCancelWithABadField", [](UserWindow& w) { w.PressAltF4(); }),
      CancelWithABadField("TheCloseBoxIsCancelWithABadField", [](UserWindow& w) { w.ClickCloseBox(); }),
      CancelWithABadField("TheSystemMenusCloseIsCancelWithABadField",
                          [](UserWindow& w) { w.ChooseFromSystemMenu(SC_CLOSE); }),
      {"F1AsksForTheWindowsHelpAndSaysOnceWhenNoneStarts",
       [](CKorvaleDlg&, UserWindow& w) {
         // Help on the box that says so does nothing more.
         const std::vector<Box> boxes =
             w.AnswerBoxes([&] { w.PressF1(); }, [](UserWindow::BoxUser& box) { box.PressF1(); });
         ASSERT_EQ(boxes.size(), 1u);
         ExpectTheHelpFailureBox(boxes[0], -1);
         ExpectHelpAskedFor(0x20000u + IDD_MAIN_DIALOG);
         EXPECT_EQ(w.FocusId(), IDC_PIPE_LENGTH);
         w.PressEscape();
       },
       IDCANCEL},
      {"F1InTheRefusalBoxAsksForHelpOnItsTextAndTheFailureBelongsToTheBox",
       [](CKorvaleDlg& d, UserWindow& w) {
         w.Type(IDC_MANNING_N, "abc");
         w.Focus(IDC_PIPE_LENGTH);
         const std::vector<Box> boxes =
             w.AnswerBoxes([&] { w.PressEnter(); }, [](UserWindow::BoxUser& box) { box.PressF1(); });
         ASSERT_GE(boxes.size(), 2u);
         ExpectTheRefusalBox(boxes[0]);
         // Wine's box asks its owner for help twice on one F1; the others once.
         EXPECT_LE(boxes.size(), 3u);
         for (std::size_t i = 1; i < boxes.size(); ++i) ExpectTheHelpFailureBox(boxes[i], 0);
         ExpectHelpAskedFor(0x30000u + IDP_NOT_A_NUMBER);
         EXPECT_TRUE(d.IsWindowEnabled());
         EXPECT_EQ(w.FocusId(), IDC_MANNING_N);
         w.PressEscape();
       },
       IDCANCEL},
      {"TheSystemMenuEndsWithTheProgramsItems",
       [](CKorvaleDlg&, UserWindow& w) {
         // After whatever the system puts there: About, sizing, the table, the sheet's two.
         const std::vector<UserWindow::MenuItem> menu = w.SystemMenuAsShown();
         ASSERT_GE(menu.size(), 6u);
         EXPECT_EQ(menu[menu.size() - 6], (UserWindow::MenuItem{"-", 0}));
         EXPECT_EQ(menu[menu.size() - 5], (UserWindow::MenuItem{"关于 Korvale(&A)...", IDM_ABOUTBOX}));
         EXPECT_EQ(menu[menu.size() - 4], (UserWindow::MenuItem{"管径选择(&S)...", IDM_SIZING}));
         EXPECT_EQ(menu[menu.size() - 3], (UserWindow::MenuItem{"水力计算表(&T)...", IDM_TABLE}));
         EXPECT_EQ(menu[menu.size() - 2], (UserWindow::MenuItem{"打印计算书(&P)...", IDM_PRINT_SHEET}));
         EXPECT_EQ(menu[menu.size() - 1], (UserWindow::MenuItem{"另存为 PDF(&F)...", IDM_SAVE_SHEET_PDF}));
         w.PressEscape();
       },
       IDCANCEL},
      {"TheAboutBoxFromTheSystemMenu",
       [](CKorvaleDlg& d, UserWindow& w) {
         w.Type(IDC_PIPE_LENGTH, "12");
         bool checked = false;
         EXPECT_TRUE(w.InDialogItOpens([&] { w.ChooseFromSystemMenu(IDM_ABOUTBOX); },
                                       [&](UserWindow& about) {
                                         EXPECT_EQ(about.Title(), "关于 Korvale");
                                         EXPECT_EQ(about.FocusId(), IDOK);
                                         EXPECT_EQ(about.Shown(IDOK), "确定");
                                         const std::vector<std::string> texts = about.TextsShown();
                                         EXPECT_NE(std::find(texts.begin(), texts.end(), "Korvale 1.0 版"),
                                                   texts.end());
                                         // The calculator window takes no input meanwhile.
                                         EXPECT_FALSE(d.IsWindowEnabled());
                                         checked = true;
                                         about.PressEnter();
                                       }));
         EXPECT_TRUE(checked);
         // Back: the calculator takes input again, its fields as they were.
         EXPECT_TRUE(d.IsWindowEnabled());
         EXPECT_EQ(w.Shown(IDC_PIPE_LENGTH), "12");
         EXPECT_EQ(w.Shown(IDC_PRESSURE_DROP), "0");
         w.PressEscape();
       },
       IDCANCEL},
      {"F1InTheAboutBoxAsksForItsHelp",
       [](CKorvaleDlg& d, UserWindow& w) {
         EXPECT_TRUE(w.InDialogItOpens([&] { d.SendMessage(WM_SYSCOMMAND, IDM_ABOUTBOX, 0); },
                                       [&](UserWindow& about) {
                                         const std::vector<Box> boxes = about.AnswerBoxes([&] { about.PressF1(); });
                                         ASSERT_EQ(boxes.size(), 1u);
                                         EXPECT_EQ(boxes[0].text, "启动帮助失败。");
                                         about.PressEscape();
                                       }));
         ExpectHelpAskedFor(0x20000u + IDD_ABOUTBOX);
         w.PressEscape();
       },
       IDCANCEL},
      SystemCommand("TheAboutItemOpensTheAboutBox", 0x0010, true),
      SystemCommand("TheLowFourBitsOfASystemCommandAreTheSystems", 0x001F, true),
      SystemCommand("Bits16To31OfASystemCommandPlayNoPart", 0x10010, true),
      SystemCommand("TheNextSystemCommandOpensNoAboutBox", 0x0020, false),
  };
}
