#include "tests/platform/FrameworkTest.h"

#include "platform/Cp936.h"
#include "platform/Resources.h"
#include "platform/memory/MemoryControlHost.h"
#include "res/ResourceIds.h"

#include <cstddef>
#include <ostream>
#include <string>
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

// A framework box's help context: 0x30000 plus the id of its text.
DWORD BoxContext(UINT textId) { return 0x30000u + textId; }

// F1 in a framework box asks the main window for help, as a box does, and the
// help engine is asked about the box's text; in the box that says help cannot
// start, nothing more happens.
struct BoxCase {
  const char* name;
  UINT textId;
  std::vector<DWORD> helpAskedFor;
  friend void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }
};

class HelpInABoxTest : public HelpTest, public testing::WithParamInterface<BoxCase> {};

TEST_P(HelpInABoxTest, AsksAboutTheBoxsText) {
  desktop.whileBoxShows = [&](const MemoryWindowSystem::Box&) { main.SendMessage(WM_COMMAND, ID_HELP); };
  AfxMessageBox(GetParam().textId);
  ASSERT_EQ(desktop.boxes.size(), 1u);
  std::vector<DWORD> asked;
  for (const MemoryWindowSystem::HelpCall& call : desktop.helpCalls) {
    asked.push_back(call.data);
    EXPECT_EQ(call.command, HELP_CONTEXT);
    EXPECT_EQ(call.helpFile, "Korvale.HLP");
  }
  EXPECT_EQ(asked, GetParam().helpAskedFor);
  EXPECT_EQ(app.m_dwPromptContext, 0u);  // only while the box shows
}

INSTANTIATE_TEST_SUITE_P(Boxes, HelpInABoxTest,
                         testing::Values(BoxCase{"Refusal", IDP_NOT_A_NUMBER, {BoxContext(IDP_NOT_A_NUMBER)}},
                                         BoxCase{"HelpFailure", IDP_HELP_FAILED, {}}),
                         [](const testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.name); });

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
  EXPECT_EQ(contextMeanwhile, BoxContext(IDP_HELP_FAILED));
  EXPECT_EQ(app.m_dwPromptContext, 0u);
}

// Where the help file does not start, the user guide opens instead, whatever
// topic was asked; the failure box only when the guide does not open either.
struct GuideCase {
  const char* name;
  const char* guide;
  bool helpStarts;
  bool guideOpens;
  std::vector<std::string> opened;
  std::size_t boxes;
  friend void PrintTo(const GuideCase& c, std::ostream* os) { *os << c.name; }
};

class HelpGuideTest : public HelpTest, public testing::WithParamInterface<GuideCase> {};

TEST_P(HelpGuideTest, F1OpensTheGuideWhenTheHelpFileCannotStart) {
  const GuideCase& c = GetParam();
  desktop.helpStarts = c.helpStarts;
  desktop.documentOpens = c.guideOpens;
  app.m_pszGuideFilePath = c.guide;
  mainHost.PressF1();
  app.m_pszGuideFilePath = nullptr;
  EXPECT_EQ(desktop.helpCalls.size(), 1u);  // the help file is always asked first
  EXPECT_EQ(desktop.documentsOpened, c.opened);
  ASSERT_EQ(desktop.boxes.size(), c.boxes);
  if (c.boxes > 0) {
    EXPECT_EQ(desktop.boxes[0].text, Utf8ToCp936("启动帮助失败。"));
  }
}

INSTANTIATE_TEST_SUITE_P(Guides, HelpGuideTest,
                         testing::Values(GuideCase{"HelpFileStarts", "guide.txt", true, true, {}, 0},
                                         GuideCase{"GuideOpens", "guide.txt", false, true, {"guide.txt"}, 0},
                                         GuideCase{"GuideDoesNotOpen", "guide.txt", false, false, {"guide.txt"}, 1},
                                         GuideCase{"NoGuide", nullptr, false, true, {}, 1},
                                         GuideCase{"EmptyGuide", "", false, true, {}, 1}),
                         [](const testing::TestParamInfo<GuideCase>& info) { return std::string(info.param.name); });

TEST_F(HelpTest, ClosingHelpNeverOpensTheGuide) {
  desktop.helpStarts = false;
  app.m_pszGuideFilePath = "guide.txt";
  app.WinHelp(0, HELP_QUIT);
  app.m_pszGuideFilePath = nullptr;
  EXPECT_TRUE(desktop.documentsOpened.empty());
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
  EXPECT_EQ(desktop.helpCalls[0].data, BoxContext(IDP_NOT_A_NUMBER));
}

TEST_F(HelpTest, WithoutAnAnswerTheMainWindowGetsTheDefaultHelpCommand) {
  main.m_nIDHelp = 0;
  mainHost.PressF1();
  EXPECT_TRUE(desktop.helpCalls.empty());
  EXPECT_TRUE(mainHost.DefaultProcessedContains(WM_COMMAND, ID_DEFAULT_HELP));
}

// F1 in a pop-up: the dialog the user is in answers with its own template's
// context; one without a help id leaves it to the main window.
struct PopupCase {
  const char* name;
  UINT popupHelpId;
  DWORD helpAskedFor;
  friend void PrintTo(const PopupCase& c, std::ostream* os) { *os << c.name; }
};

class HelpInAPopupTest : public HelpTest, public testing::WithParamInterface<PopupCase> {};

TEST_P(HelpInAPopupTest, AsksTheDialogTheUserIsInFirst) {
  ScriptedDialog popup(IDD_ABOUTBOX);
  popup.m_nIDHelp = GetParam().popupHelpId;
  MemoryControlHost popupHost(*FindDialogTemplate(IDD_ABOUTBOX));
  popupHost.Open(popup);
  main.m_pActivePopup = &popup;
  popupHost.PressF1();
  main.m_pActivePopup = nullptr;
  ASSERT_EQ(desktop.helpCalls.size(), 1u);
  EXPECT_EQ(desktop.helpCalls[0].data, GetParam().helpAskedFor);
}

INSTANTIATE_TEST_SUITE_P(Popups, HelpInAPopupTest,
                         testing::Values(PopupCase{"WithItsOwnHelp", IDD_ABOUTBOX, 0x20000u + IDD_ABOUTBOX},
                                         PopupCase{"WithoutHelp", 0, 0x20000u + IDD_MAIN_DIALOG}),
                         [](const testing::TestParamInfo<PopupCase>& info) { return std::string(info.param.name); });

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

MESSAGE_MAP(CommandParent, CWnd, OnMessage(WM_COMMAND, 0, 0x8000, &CommandParent::OnTaken))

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
