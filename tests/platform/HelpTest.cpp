#include "tests/platform/FrameworkTest.h"

#include "platform/Cp936.h"
#include "platform/Resources.h"
#include "platform/memory/MemoryControlHost.h"
#include "res/ResourceIds.h"

#include <ostream>
#include <vector>

namespace {

class HelpTest : public FrameworkTest {
protected:
  HelpTest() {
    mainHost.Open(main);
    app.m_pMainWnd = &main;
  }

  ScriptedDialog main{IDD_MAIN_DIALOG};
  MemoryControlHost mainHost{*FindDialogTemplate(IDD_MAIN_DIALOG)};
};

TEST_F(HelpTest, F1AsksForTheDialogsTemplateContextOfTheHelpFile) {
  app.m_bHelpMode = TRUE;
  mainHost.PressF1();
  ASSERT_EQ(desktop.helpCalls.size(), 1u);
  EXPECT_EQ(desktop.helpCalls[0].data, 0x20000u + IDD_MAIN_DIALOG);
  EXPECT_EQ(desktop.helpCalls[0].command, HELP_CONTEXT);
  EXPECT_EQ(desktop.helpCalls[0].window, mainHost.Handle());
  EXPECT_EQ(desktop.helpCalls[0].helpFile, "Korvale.HLP");
  EXPECT_FALSE(app.m_bHelpMode);
  EXPECT_TRUE(mainHost.DefaultProcessedContains(WM_CANCELMODE, 0));
}

TEST_F(HelpTest, WhileAFrameworkBoxShowsHelpIsOnTheBoxText) {
  app.m_dwPromptContext = 0x3F111;
  app.OnHelp();
  ASSERT_EQ(desktop.helpCalls.size(), 1u);
  EXPECT_EQ(desktop.helpCalls[0].data, 0x3F111u);
}

TEST_F(HelpTest, WhileTheHelpFailureBoxShowsHelpDoesNothing) {
  app.m_dwPromptContext = 0x3F107;
  app.OnHelp();
  EXPECT_TRUE(desktop.helpCalls.empty());
  EXPECT_TRUE(desktop.boxes.empty());
}

TEST_F(HelpTest, AHelpEngineThatCannotStartIsReportedAndF1ThenDoesNothing) {
  desktop.helpStarts = false;
  DWORD contextMeanwhile = 0;
  desktop.whileBoxShows = [&](const MemoryWindowSystem::Box&) {
    contextMeanwhile = app.m_dwPromptContext;
    mainHost.PressF1();
  };
  mainHost.PressF1();
  EXPECT_EQ(desktop.helpCalls.size(), 1u);
  ASSERT_EQ(desktop.boxes.size(), 1u);
  EXPECT_EQ(desktop.boxes[0].text, Utf8ToCp936("启动帮助失败。"));
  EXPECT_EQ(desktop.boxes[0].caption, "Korvale");
  EXPECT_EQ(desktop.boxes[0].style, MB_OK | MB_ICONEXCLAMATION);
  EXPECT_EQ(contextMeanwhile, 0x3F107u);
  EXPECT_EQ(app.m_dwPromptContext, 0u);
}

TEST_F(HelpTest, TheHelpFailureBoxOverARefusalBelongsToTheRefusalBox) {
  desktop.helpStarts = false;
  bool mainEnabledUnderTheSecondBox = true;
  desktop.whileBoxShows = [&](const MemoryWindowSystem::Box& box) {
    if (desktop.boxes.size() == 1) {
      // F1 in a box asks the main window for help, on the box's text.
      main.SendMessage(WM_COMMAND, ID_HELP);
    } else {
      mainEnabledUnderTheSecondBox = mainHost.IsEnabled();
      EXPECT_EQ(main.GetLastActivePopup()->GetSafeHwnd(), box.handle);
    }
  };
  AfxMessageBox(IDP_NOT_A_NUMBER);

  ASSERT_EQ(desktop.boxes.size(), 2u);
  EXPECT_EQ(desktop.boxes[0].owner, mainHost.Handle());
  EXPECT_EQ(desktop.boxes[1].text, Utf8ToCp936("启动帮助失败。"));
  EXPECT_EQ(desktop.boxes[1].owner, desktop.boxes[0].handle);
  EXPECT_FALSE(mainEnabledUnderTheSecondBox);  // the top window, not the second box's owner
  EXPECT_TRUE(mainHost.IsEnabled());
  EXPECT_EQ(main.GetLastActivePopup(), &main);
  ASSERT_EQ(desktop.helpCalls.size(), 1u);
  EXPECT_EQ(desktop.helpCalls[0].data, 0x3F111u);
}

TEST_F(HelpTest, WithoutAnAnswerTheMainWindowGetsTheDefaultHelpCommand) {
  main.m_nIDHelp = 0;
  mainHost.PressF1();
  EXPECT_TRUE(desktop.helpCalls.empty());
  EXPECT_TRUE(mainHost.DefaultProcessedContains(WM_COMMAND, ID_DEFAULT_HELP));
}

TEST_F(HelpTest, TheActivePopupAnswersBeforeTheMainWindow) {
  ScriptedDialog popup(IDD_ABOUTBOX);
  MemoryControlHost popupHost(*FindDialogTemplate(IDD_ABOUTBOX));
  popupHost.Open(popup);
  main.m_pActivePopup = &popup;
  popupHost.PressF1();
  main.m_pActivePopup = nullptr;
  ASSERT_EQ(desktop.helpCalls.size(), 1u);
  EXPECT_EQ(desktop.helpCalls[0].data, 0x20000u + IDD_ABOUTBOX);
}

TEST_F(HelpTest, TheMainWindowAnswersForAPopupWithoutHelp) {
  ScriptedDialog popup(IDD_ABOUTBOX);
  popup.m_nIDHelp = 0;
  MemoryControlHost popupHost(*FindDialogTemplate(IDD_ABOUTBOX));
  popupHost.Open(popup);
  main.m_pActivePopup = &popup;
  popupHost.PressF1();
  main.m_pActivePopup = nullptr;
  ASSERT_EQ(desktop.helpCalls.size(), 1u);
  EXPECT_EQ(desktop.helpCalls[0].data, 0x20000u + IDD_MAIN_DIALOG);
}

struct RoutingCase {
  UINT id;
  bool reachesApp;
  friend void PrintTo(const RoutingCase& c, std::ostream* os) { *os << "id " << c.id; }
};

class CommandRoutingTest : public HelpTest, public testing::WithParamInterface<RoutingCase> {};

TEST_P(CommandRoutingTest, OnlyCommandIdsFrom8000ToEFFFGoOnToTheApplication) {
  main.SendMessage(WM_COMMAND, GetParam().id);
  EXPECT_EQ(app.receivedCommands, GetParam().reachesApp ? std::vector<UINT>{GetParam().id} : std::vector<UINT>{});
  EXPECT_EQ(mainHost.DefaultProcessedContains(WM_COMMAND, GetParam().id), !GetParam().reachesApp);
}

INSTANTIATE_TEST_SUITE_P(Ids, CommandRoutingTest,
                         testing::Values(RoutingCase{0x7FFF, false}, RoutingCase{0x8000, true},
                                         RoutingCase{0xEFFF, true}, RoutingCase{0xF000, false}));

// A parent with its own entry for a command takes it before the application.
class CommandParent : public CWnd {
public:
  MESSAGE_MAP_MEMBERS();
  void OnTaken() { ++taken; }
  int taken = 0;
};

MESSAGE_MAP(CommandParent, CWnd,
            OnMessage(WM_COMMAND, 0, 0x8000, &CommandParent::OnTaken))

TEST_F(HelpTest, TheParentIsAskedBeforeTheApplication) {
  CommandParent parent;
  ScriptedDialog child(IDD_ABOUTBOX, &parent);
  MemoryControlHost childHost(*FindDialogTemplate(IDD_ABOUTBOX));
  childHost.Open(child);
  child.SendMessage(WM_COMMAND, 0x8000);
  EXPECT_EQ(parent.taken, 1);
  EXPECT_TRUE(app.receivedCommands.empty());
}

}  // namespace
