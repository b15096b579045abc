#include "tests/platform/FrameworkTest.h"

#include "platform/CPaintDC.h"
#include "platform/Cp936.h"
#include "platform/Exceptions.h"
#include "platform/ModalWindow.h"
#include "platform/Resources.h"
#include "platform/memory/MemoryControlHost.h"
#include "res/ResourceIds.h"

#include <functional>
#include <new>
#include <ostream>
#include <stdexcept>
#include <string>

namespace {

class DialogTest : public FrameworkTest {
protected:
  void Open() { host.Open(dialog); }

  ScriptedDialog dialog{IDD_MAIN_DIALOG};
  MemoryControlHost host{*FindDialogTemplate(IDD_MAIN_DIALOG)};
};

struct CloseCase {
  const char* name;
  std::function<void(MemoryControlHost&)> act;
  friend void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }
};

class CloseTest : public DialogTest, public testing::WithParamInterface<CloseCase> {};

TEST_P(CloseTest, EndsTheDialogWithCancel) {
  Open();
  GetParam().act(host);
  EXPECT_EQ(host.EndResult(), IDCANCEL);
  EXPECT_EQ(host.EndDialogCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, CloseTest,
    testing::Values(CloseCase{"CloseBox", [](MemoryControlHost& h) { h.SysCommand(SC_CLOSE); }},
                    CloseCase{"CloseWithLowBits", [](MemoryControlHost& h) { h.SysCommand(SC_CLOSE | 0xF); }},
                    CloseCase{"WmClose", [](MemoryControlHost& h) { h.Dialog()->SendMessage(WM_CLOSE); }},
                    CloseCase{"Escape", [](MemoryControlHost& h) { h.PressEscape(); }}),
    [](const testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

TEST_F(DialogTest, OtherSystemCommandsGoToTheDefaultProcessing) {
  Open();
  host.SysCommand(SC_MOVE);
  EXPECT_FALSE(host.EndResult());
  EXPECT_TRUE(host.DefaultProcessedContains(WM_SYSCOMMAND, SC_MOVE));
}

TEST_F(DialogTest, OpeningWithAMissingControlReportsItAndEndsTheDialog) {
  double value = 0;
  dialog.exchange = [&](CDataExchange* pDX) { DDX_Text(pDX, 0x1092, value); };
  testing::internal::CaptureStderr();
  EXPECT_EQ(host.Open(dialog), FALSE);
  const std::string diagnostics = testing::internal::GetCapturedStderr();
  EXPECT_EQ(host.EndResult(), -1);
  ASSERT_EQ(desktop.boxes.size(), 1u);
  EXPECT_EQ(desktop.boxes[0].text, Utf8ToCp936("试图执行系统不支持的操作。"));
  EXPECT_EQ(desktop.boxes[0].style, MB_OK | MB_ICONEXCLAMATION);
  EXPECT_NE(diagnostics.find("Error: no data exchange control with ID 0x1092.\n"), std::string::npos);
  EXPECT_NE(diagnostics.find("Warning: UpdateData failed during dialog init.\n"), std::string::npos);
}

struct FailureCase {
  const char* name;
  std::function<void()> raise;
  const char* text;  // UTF-8; null: no box
  friend void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }
};

class ExchangeFailureTest : public DialogTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(ExchangeFailureTest, IsReportedOnceAndTheExchangeAnswersFalse) {
  Open();
  dialog.exchange = [&](CDataExchange*) { GetParam().raise(); };
  EXPECT_FALSE(dialog.UpdateData(TRUE));
  EXPECT_EQ(AfxGetLockoutWindow(), nullptr);
  if (GetParam().text == nullptr) {
    EXPECT_TRUE(desktop.boxes.empty());
    return;
  }
  ASSERT_EQ(desktop.boxes.size(), 1u);
  EXPECT_EQ(desktop.boxes[0].text, Utf8ToCp936(GetParam().text));
  EXPECT_EQ(desktop.boxes[0].style, MB_OK | MB_ICONEXCLAMATION);
  EXPECT_EQ(desktop.boxes[0].caption, "Korvale");
}

INSTANTIATE_TEST_SUITE_P(
    Failures, ExchangeFailureTest,
    testing::Values(FailureCase{"User", [] { throw CUserException(); }, nullptr},
                    FailureCase{"Memory", [] { throw CMemoryException(); }, "内存不足。"},
                    FailureCase{"BadAlloc", [] { throw std::bad_alloc(); }, "内存不足。"},
                    FailureCase{"NotSupported", [] { throw CNotSupportedException(); }, "试图执行系统不支持的操作。"},
                    FailureCase{"WithoutText", [] { throw CResourceException(); }, "内部应用程序出错。"},
                    FailureCase{"StandardLibrary", [] { throw std::length_error("too long"); }, "内部应用程序出错。"}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST_F(DialogTest, FailInAWriteOrWithoutAControlOnlyLeavesADiagnostic) {
  Open();
  testing::internal::CaptureStderr();
  dialog.exchange = [](CDataExchange* pDX) { pDX->Fail(); };
  EXPECT_FALSE(dialog.UpdateData(FALSE));
  EXPECT_FALSE(dialog.UpdateData(TRUE));
  const std::string diagnostics = testing::internal::GetCapturedStderr();
  EXPECT_NE(diagnostics.find("Warning: CDataExchange::Fail called when not validating.\n"), std::string::npos);
  EXPECT_NE(diagnostics.find("Error: fail validation with no control to restore focus to.\n"), std::string::npos);
  EXPECT_TRUE(desktop.boxes.empty());
  EXPECT_EQ(host.FocusId(), IDC_PIPE_LENGTH);  // where the opening put it
}

TEST_F(DialogTest, OkEndsOnlyAfterAGoodRead) {
  bool refuse = true;
  Open();
  dialog.exchange = [&](CDataExchange* pDX) {
    pDX->PrepareEditCtrl(IDC_FLOW_RATE);
    if (refuse) pDX->Fail();
  };
  testing::internal::CaptureStderr();
  host.PressEnter();
  EXPECT_NE(testing::internal::GetCapturedStderr().find("UpdateData failed during dialog termination.\n"),
            std::string::npos);
  EXPECT_FALSE(host.EndResult());
  EXPECT_EQ(host.FocusId(), IDC_FLOW_RATE);
  EXPECT_TRUE(host.WholeTextSelected(IDC_FLOW_RATE));

  refuse = false;
  host.PressEnter();
  EXPECT_EQ(host.EndResult(), IDOK);
}

TEST_F(DialogTest, EndDialogOutsideAModalRunOnlyEndsTheWindow) {
  Open();
  dialog.EndDialog(5);
  EXPECT_EQ(host.EndResult(), 5);
  host.Close();
  // A later run that the user leaves open gives -1, not the earlier result.
  SetModalRun([](CDialog&, MemoryControlHost&) {});
  EXPECT_EQ(dialog.DoModal(), -1);
}

TEST_F(DialogTest, DoModalOpensTheWindowRunsTheUserAndReturnsTheResult) {
  int runs = 0;
  SetModalRun([&](CDialog& running, MemoryControlHost& runningHost) {
    ++runs;
    EXPECT_EQ(&running, &dialog);
    EXPECT_EQ(dialog.GetHost(), &runningHost);
    EXPECT_EQ(runningHost.FocusId(), IDC_PIPE_LENGTH);       // the first tab stop
    ASSERT_EQ(runningHost.SystemMenu().Items().size(), 3u);  // the platform's own items
    runningHost.PressEnter();
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(dialog.GetHost(), nullptr);
}

TEST_F(DialogTest, DoModalWithoutATemplateGivesMinusOne) {
  ScriptedDialog missing(999);
  int runs = 0;
  SetModalRun([&](CDialog&, MemoryControlHost&) { ++runs; });
  EXPECT_EQ(missing.DoModal(), -1);
  EXPECT_EQ(runs, 0);
}

TEST_F(DialogTest, DoModalWithoutAWindowingLayerGivesMinusOne) {
  ModalWindows* installed = AfxGetModalWindows();
  AfxSetModalWindows(nullptr);
  testing::internal::CaptureStderr();
  const int result = dialog.DoModal();
  const std::string diagnostics = testing::internal::GetCapturedStderr();
  AfxSetModalWindows(installed);
  EXPECT_EQ(result, -1);
  EXPECT_NE(diagnostics.find("Error: no windowing layer to run dialog 102.\n"), std::string::npos);
}

// Ends itself while it opens, with a result of its own.
class EndsWhileOpening : public ScriptedDialog {
public:
  EndsWhileOpening() : ScriptedDialog(IDD_ABOUTBOX) {}
  BOOL OnInitDialog() override {
    EndDialog(7);
    return TRUE;
  }
};

TEST_F(DialogTest, ADialogEndedWhileOpeningIsNeverRun) {
  EndsWhileOpening ending;
  int runs = 0;
  SetModalRun([&](CDialog&, MemoryControlHost&) { ++runs; });
  EXPECT_EQ(ending.DoModal(), 7);
  EXPECT_EQ(runs, 0);
}

TEST_F(DialogTest, AModalDialogDisablesItsOwnerAndIsItsActivePopup) {
  Open();
  app.m_pMainWnd = &dialog;
  ScriptedDialog popup(IDD_ABOUTBOX);
  bool ownerEnabled = true;
  CWnd* activePopup = nullptr;
  SetModalRun([&](CDialog&, MemoryControlHost& popupHost) {
    ownerEnabled = host.IsEnabled();
    activePopup = dialog.GetLastActivePopup();
    popupHost.PressEscape();
  });
  EXPECT_EQ(popup.DoModal(), IDCANCEL);
  EXPECT_FALSE(ownerEnabled);
  EXPECT_EQ(activePopup, &popup);
  EXPECT_TRUE(host.IsEnabled());
  EXPECT_EQ(dialog.GetLastActivePopup(), &dialog);
}

TEST_F(DialogTest, ANestedModalDialogBelongsToTheActivePopup) {
  Open();
  app.m_pMainWnd = &dialog;
  ScriptedDialog outer(IDD_ABOUTBOX);
  ScriptedDialog inner(IDD_ABOUTBOX);
  MemoryControlHost* outerHost = nullptr;
  bool mainEnabled = true;
  bool outerEnabled = true;
  CWnd* activePopup = nullptr;
  SetModalRun([&](CDialog& running, MemoryControlHost& runningHost) {
    if (&running == &outer) {
      outerHost = &runningHost;
      EXPECT_EQ(inner.DoModal(), IDOK);
      EXPECT_TRUE(runningHost.IsEnabled());
      runningHost.PressEscape();
      return;
    }
    mainEnabled = host.IsEnabled();
    outerEnabled = outerHost->IsEnabled();
    activePopup = dialog.GetLastActivePopup();
    runningHost.PressEnter();
  });
  EXPECT_EQ(outer.DoModal(), IDCANCEL);
  EXPECT_FALSE(mainEnabled);
  EXPECT_FALSE(outerEnabled);
  EXPECT_EQ(activePopup, &inner);
  EXPECT_TRUE(host.IsEnabled());
  EXPECT_EQ(dialog.GetLastActivePopup(), &dialog);
}

TEST_F(DialogTest, AnOwnerAlreadyDisabledStaysDisabled) {
  Open();
  app.m_pMainWnd = &dialog;
  dialog.EnableWindow(FALSE);
  ScriptedDialog popup(IDD_ABOUTBOX);
  SetModalRun([](CDialog&, MemoryControlHost& popupHost) { popupHost.PressEnter(); });
  EXPECT_EQ(popup.DoModal(), IDOK);
  EXPECT_FALSE(host.IsEnabled());
}

// Paints its icon through a paint context, as a minimised window does.
class PaintingDialog : public ScriptedDialog {
public:
  PaintingDialog() : ScriptedDialog(IDD_MAIN_DIALOG) {}
  MESSAGE_MAP_MEMBERS();
  void OnPaint() {
    CPaintDC dc(this);
    dc.DrawIcon(1, 2, reinterpret_cast<HICON>(std::uintptr_t{0x10}));
  }
};

MESSAGE_MAP(PaintingDialog, CDialog, OnMessage(WM_PAINT, &PaintingDialog::OnPaint))

TEST_F(DialogTest, APaintContextThatCannotBeHadLeavesTheWindowUnpaintedQuietly) {
  PaintingDialog painting;
  MemoryControlHost paintingHost(*FindDialogTemplate(IDD_MAIN_DIALOG));
  paintingHost.Open(painting);
  paintingHost.SetPaintFails(true);
  EXPECT_NO_THROW(painting.SendMessage(WM_PAINT));
  EXPECT_TRUE(paintingHost.DrawnIcons().empty());
  EXPECT_TRUE(desktop.boxes.empty());

  paintingHost.SetPaintFails(false);
  painting.SendMessage(WM_PAINT);
  EXPECT_EQ(paintingHost.DrawnIcons().size(), 1u);
  EXPECT_EQ(paintingHost.OpenPaintContexts(), 0);
}

TEST(ApplicationObjectTest, ASecondOneEndsTheProgram) {
  TheTestApp();
  EXPECT_DEATH({ CWinApp second; }, "exactly one application object");
}

}  // namespace
