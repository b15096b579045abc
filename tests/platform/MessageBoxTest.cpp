#include "tests/platform/FrameworkTest.h"

#include "platform/Cp936.h"
#include "platform/Resources.h"
#include "platform/memory/MemoryControlHost.h"
#include "res/ResourceIds.h"

#include <ostream>
#include <string>

namespace {

using MessageBoxTest = FrameworkTest;

struct IconCase {
  UINT style;
  UINT shown;
  bool warns;
  friend void PrintTo(const IconCase& c, std::ostream* os) { *os << "style " << c.style; }
};

class IconRuleTest : public FrameworkTest, public testing::WithParamInterface<IconCase> {};

TEST_P(IconRuleTest, ExclamationIsAddedOnlyWhereTheButtonsCallForIt) {
  testing::internal::CaptureStderr();
  app.DoMessageBox("text", GetParam().style, 0);
  const std::string diagnostics = testing::internal::GetCapturedStderr();
  ASSERT_EQ(desktop.boxes.size(), 1u);
  EXPECT_EQ(desktop.boxes[0].style, GetParam().shown);
  EXPECT_EQ(diagnostics.find("Warning: no icon specified for message box.\n") != std::string::npos, GetParam().warns);
}

INSTANTIATE_TEST_SUITE_P(ButtonSets, IconRuleTest,
                         testing::Values(IconCase{MB_OK, MB_OK | MB_ICONEXCLAMATION, false},
                                         IconCase{MB_OKCANCEL, MB_OKCANCEL | MB_ICONEXCLAMATION, false},
                                         IconCase{MB_ABORTRETRYIGNORE, MB_ABORTRETRYIGNORE, true},
                                         IconCase{MB_YESNOCANCEL, MB_YESNOCANCEL | MB_ICONEXCLAMATION, false},
                                         IconCase{MB_YESNO, MB_YESNO | MB_ICONEXCLAMATION, false},
                                         IconCase{MB_RETRYCANCEL, MB_RETRYCANCEL, true},
                                         IconCase{MB_YESNO | MB_ICONQUESTION, MB_YESNO | MB_ICONQUESTION, false},
                                         IconCase{MB_RETRYCANCEL | MB_ICONHAND, MB_RETRYCANCEL | MB_ICONHAND, false}));

TEST_F(MessageBoxTest, AStringOfTheTableIsShownInCodePage936WithTheTitleAsCaption) {
  desktop.buttonToReturn = 7;
  EXPECT_EQ(AfxMessageBox(IDP_NOT_A_NUMBER), 7);
  ASSERT_EQ(desktop.boxes.size(), 1u);
  EXPECT_EQ(desktop.boxes[0].text, "\xC7\xEB\xBC\xFC\xC8\xEB\xD2\xBB\xB8\xF6\xCA\xFD\xA1\xA3");  // 请键入一个数。
  EXPECT_EQ(desktop.boxes[0].caption, "Korvale");
  EXPECT_EQ(desktop.boxes[0].style, MB_OK | MB_ICONEXCLAMATION);
  EXPECT_EQ(desktop.boxes[0].owner, nullptr);  // no main window yet
}

struct PromptCase {
  UINT helpId;
  DWORD whileShown;
  friend void PrintTo(const PromptCase& c, std::ostream* os) { *os << "help id " << c.helpId; }
};

class PromptContextTest : public FrameworkTest, public testing::WithParamInterface<PromptCase> {};

TEST_P(PromptContextTest, IsSetWhileTheBoxShowsAndPutBackAfter) {
  app.m_dwPromptContext = 0x1234;
  DWORD seen = 0;
  desktop.whileBoxShows = [&](const MemoryWindowSystem::Box&) { seen = app.m_dwPromptContext; };
  AfxMessageBox(IDP_NOT_A_NUMBER, MB_OK, GetParam().helpId);
  EXPECT_EQ(seen, GetParam().whileShown);
  EXPECT_EQ(app.m_dwPromptContext, 0x1234u);
}

INSTANTIATE_TEST_SUITE_P(HelpIds, PromptContextTest,
                         testing::Values(PromptCase{static_cast<UINT>(-1), 0x3F111},          // the string id
                                         PromptCase{0x55, 0x30055}, PromptCase{0, 0x1234}));  // no help: left as it was

// A main window that keeps its own prompt context word, as a frame window does.
class PromptKeepingDialog : public ScriptedDialog {
public:
  PromptKeepingDialog() : ScriptedDialog(IDD_MAIN_DIALOG) {}
  MESSAGE_MAP_MEMBERS();
  LRESULT OnHelpPromptAddr(WPARAM, LPARAM) { return reinterpret_cast<LRESULT>(&promptContext); }
  DWORD promptContext = 0x77;
};

MESSAGE_MAP(PromptKeepingDialog, CDialog, OnMessage(WM_HELPPROMPTADDR, &PromptKeepingDialog::OnHelpPromptAddr))

TEST_F(MessageBoxTest, WithAPopupOpenTheBoxBelongsToItAndTheMainWindowIsDisabledMeanwhile) {
  PromptKeepingDialog main;
  MemoryControlHost mainHost(*FindDialogTemplate(IDD_MAIN_DIALOG));
  mainHost.Open(main);
  ScriptedDialog popup(IDD_ABOUTBOX);
  MemoryControlHost popupHost(*FindDialogTemplate(IDD_ABOUTBOX));
  popupHost.Open(popup);
  app.m_pMainWnd = &main;
  main.m_pActivePopup = &popup;  // the main window stays enabled, unlike under a modal run

  bool mainEnabledMeanwhile = true;
  DWORD mainWordMeanwhile = 0;
  desktop.whileBoxShows = [&](const MemoryWindowSystem::Box&) {
    mainEnabledMeanwhile = mainHost.IsEnabled();
    mainWordMeanwhile = main.promptContext;
  };
  AfxMessageBox(IDP_NOT_A_NUMBER);

  ASSERT_EQ(desktop.boxes.size(), 1u);
  EXPECT_EQ(desktop.boxes[0].owner, popupHost.Handle());
  EXPECT_FALSE(mainEnabledMeanwhile);
  EXPECT_TRUE(mainHost.IsEnabled());
  EXPECT_EQ(mainWordMeanwhile, 0x3F111u);  // the disabled window's word, not the application's
  EXPECT_EQ(main.promptContext, 0x77u);
  EXPECT_EQ(app.m_dwPromptContext, 0u);
  main.m_pActivePopup = nullptr;
}

TEST_F(MessageBoxTest, TheMainWindowOwnsTheBoxWhenNoPopupIsOpen) {
  ScriptedDialog main(IDD_MAIN_DIALOG);
  MemoryControlHost mainHost(*FindDialogTemplate(IDD_MAIN_DIALOG));
  mainHost.Open(main);
  app.m_pMainWnd = &main;
  bool enabledMeanwhile = false;
  desktop.whileBoxShows = [&](const MemoryWindowSystem::Box&) { enabledMeanwhile = mainHost.IsEnabled(); };
  AfxMessageBox(IDP_NOT_A_NUMBER);
  ASSERT_EQ(desktop.boxes.size(), 1u);
  EXPECT_EQ(desktop.boxes[0].owner, mainHost.Handle());
  EXPECT_TRUE(enabledMeanwhile);  // the box's own modality covers it
}

}  // namespace
