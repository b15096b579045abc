// The sizing window as the calculator runs it: from its system menu, opened
// with the calculator's fields as they stand, modal over it, and the chosen
// diameter written into the D field alone.
#include "tests/ui/CalculatorFixture.h"

#include "platform/CMenu.h"
#include "platform/Cp936.h"
#include "res/TableIds.h"
#include "ui/SizingDlg.h"

#include <functional>

namespace {

class SizingFromCalculatorTest : public CalculatorTest {
protected:
  // Chooses the sizing item; `user` acts in the sizing window once it is open.
  void RunSizing(const std::function<void(CSizingDlg&, MemoryControlHost&)>& user) {
    SetModalRun([&](CDialog& dialog, MemoryControlHost& sizing) {
      ++sizingRuns;
      ASSERT_EQ(dialog.TemplateId(), IDD_SIZING_DIALOG);
      calculatorEnabledMeanwhile = host.IsEnabled();
      user(static_cast<CSizingDlg&>(dialog), sizing);
    });
    host.SysCommand(IDM_SIZING);
  }

  int sizingRuns = 0;
  bool calculatorEnabledMeanwhile = true;
};

TEST_F(SizingFromCalculatorTest, TheSizingItemComesAfterTheAboutItemAndBeforeTheTables) {
  const auto& items = host.SystemMenu().Items();
  ASSERT_EQ(items.size(), 9u);
  EXPECT_EQ(items[4].id, IDM_ABOUTBOX);
  EXPECT_EQ(items[5].flags, MF_STRING);
  EXPECT_EQ(items[5].id, IDM_SIZING);
  EXPECT_EQ(Cp936ToUtf8(items[5].text), "管径选择(&S)...");
  EXPECT_EQ(items[6].flags, MF_STRING);
  EXPECT_EQ(items[6].id, IDM_TABLE);
  EXPECT_EQ(Cp936ToUtf8(items[6].text), "水力计算表(&T)...");
  // The calculation sheet's two after them.
  EXPECT_EQ(items[7].id, IDM_PRINT_SHEET);
  EXPECT_EQ(items[8].id, IDM_SAVE_SHEET_PDF);
}

TEST_F(SizingFromCalculatorTest, OpensModalOverTheCalculatorWithItsFieldsAsTheyStand) {
  // Typed, not yet calculated: the fields' texts count, read as the calculator reads them.
  host.Type(IDC_PIPE_LENGTH, "1000.0");
  host.Type(IDC_MANNING_N, "abc");
  host.Type(IDC_FLOW_RATE, " 2e2");
  RunSizing([](CSizingDlg&, MemoryControlHost& sizing) {
    EXPECT_EQ(sizing.Text(IDC_SIZING_LENGTH), "1000");
    EXPECT_EQ(sizing.Text(IDC_SIZING_MANNING_N), "");  // the calculator would refuse it
    EXPECT_EQ(sizing.Text(IDC_SIZING_FLOW_RATE), "200");
    EXPECT_EQ(sizing.Text(IDC_HEAD_LOSS_LIMIT), "");
    sizing.PressEscape();
  });
  EXPECT_EQ(sizingRuns, 1);
  EXPECT_FALSE(calculatorEnabledMeanwhile);
  EXPECT_TRUE(host.IsEnabled());
  // Reading the fields told the user nothing and changed nothing.
  EXPECT_TRUE(desktop.boxes.empty());
  EXPECT_EQ(dlg.m_pipeLength, 0.0);
  EXPECT_EQ(Text(IDC_MANNING_N), "abc");
}

TEST_F(SizingFromCalculatorTest, TheLowFourBitsOfTheCommandPlayNoPart) {
  RunSizing([](CSizingDlg&, MemoryControlHost& sizing) { sizing.PressEscape(); });
  SetModalRun([&](CDialog& dialog, MemoryControlHost& sizing) {
    EXPECT_EQ(dialog.TemplateId(), IDD_SIZING_DIALOG);
    ++sizingRuns;
    sizing.PressEscape();
  });
  host.SysCommand(IDM_SIZING | 0xF);
  EXPECT_EQ(sizingRuns, 2);
  EXPECT_FALSE(host.DefaultProcessedContains(WM_SYSCOMMAND, IDM_SIZING | 0xF));
}

TEST_F(SizingFromCalculatorTest, OkWritesTheChosenDiameterIntoTheDFieldAlone) {
  TypeInputs("0.3", "1000", "0.013", "200");
  Calculate();
  const std::string result = Text(IDC_PRESSURE_DROP);
  host.Type(IDC_PIPE_LENGTH, "1000.0");  // typed after the Calculate, not read since
  RunSizing([](CSizingDlg&, MemoryControlHost& sizing) {
    sizing.Type(IDC_HEAD_LOSS_LIMIT, "3");
    sizing.PressEnter();  // 选择
    sizing.Click(IDOK);
  });
  EXPECT_EQ(dlg.m_pipeDiameter, 0.5f);
  EXPECT_EQ(Text(IDC_PIPE_DIAMETER), "0.5");
  EXPECT_EQ(Text(IDC_PIPE_LENGTH), "1000.0");
  EXPECT_EQ(Text(IDC_PRESSURE_DROP), result);
  // 计算 then gives the chosen size's head loss.
  Calculate();
  EXPECT_EQ(Text(IDC_PRESSURE_DROP), "2.9073952879879");
}

TEST_F(SizingFromCalculatorTest, CancelAndOkWithoutASizeWriteNothing) {
  TypeInputs("0.3", "1000", "0.013", "200");
  for (const bool cancel : {true, false}) {
    RunSizing([cancel](CSizingDlg&, MemoryControlHost& sizing) {
      if (cancel) {
        sizing.Type(IDC_HEAD_LOSS_LIMIT, "3");
        sizing.Click(IDC_CHOOSE_SIZE);
        sizing.PressEscape();
      } else {
        sizing.Click(IDOK);  // nothing listed, nothing selected
      }
    });
    EXPECT_EQ(Text(IDC_PIPE_DIAMETER), "0.3");
    EXPECT_EQ(dlg.m_pipeDiameter, 0.0f);
    EXPECT_EQ(host.SetTextCount(IDC_PIPE_DIAMETER), 1);  // the opening's write only
  }
  EXPECT_EQ(sizingRuns, 2);
}

TEST_F(SizingFromCalculatorTest, F1InTheSizingWindowAsksForItsHelp) {
  RunSizing([](CSizingDlg&, MemoryControlHost& sizing) {
    sizing.PressF1();
    sizing.PressEscape();
  });
  ASSERT_EQ(desktop.helpCalls.size(), 1u);
  EXPECT_EQ(desktop.helpCalls[0].data, 0x20000u + IDD_SIZING_DIALOG);
}

}  // namespace
