#include "tests/platform/FrameworkTest.h"

#include "platform/CDataExchange.h"
#include "platform/Exceptions.h"
#include "platform/Resources.h"
#include "platform/memory/MemoryControlHost.h"
#include "res/ResourceIds.h"

#include <string>
#include <vector>

namespace {

constexpr UINT WM_ANSWER = 0x0400;    // a message answered with a result
constexpr UINT WM_UNMAPPED = 0x0401;  // a message no map names

class BaseWnd : public CWnd {
public:
  MESSAGE_MAP_MEMBERS();

  std::vector<std::string> calls;
  void OnBase100() { calls.push_back("base 100"); }
  void OnBase101() { calls.push_back("base 101"); }
  void OnPaintBase() { calls.push_back("base paint"); }
};

MESSAGE_MAP(BaseWnd, CWnd, OnMessage(WM_COMMAND, 0, 100, &BaseWnd::OnBase100),
            OnMessage(WM_COMMAND, 0, 101, &BaseWnd::OnBase101), OnMessage(WM_PAINT, &BaseWnd::OnPaintBase))

class DerivedWnd : public BaseWnd {
public:
  MESSAGE_MAP_MEMBERS();

  UINT sysId = 0;
  LPARAM sysLParam = 0;
  LRESULT nestedAnswer = 0;
  HCURSOR dragIcon = reinterpret_cast<HCURSOR>(std::uintptr_t{0x1230});

  void OnDerived100() { calls.push_back("derived 100"); }
  void OnDerivedNotify() { calls.push_back("derived notify"); }
  void OnSysCommand(UINT nID, LPARAM lParam) {
    sysId = nID;
    sysLParam = lParam;
    nestedAnswer = SendMessage(WM_ANSWER, 4, 2);  // a nested message must not change what Default() sees
    Default();
  }
  LRESULT OnAnswer(WPARAM wParam, LPARAM lParam) { return static_cast<LRESULT>(wParam) * 10 + lParam; }
  HCURSOR OnQueryDragIcon() { return dragIcon; }
};

MESSAGE_MAP(DerivedWnd, BaseWnd, OnMessage(WM_COMMAND, 0, 100, &DerivedWnd::OnDerived100),
            OnMessage(WM_COMMAND, EN_CHANGE, 100, &DerivedWnd::OnDerivedNotify),
            OnMessage(WM_SYSCOMMAND, &DerivedWnd::OnSysCommand), OnMessage(WM_ANSWER, &DerivedWnd::OnAnswer),
            OnMessage(WM_QUERYDRAGICON, &DerivedWnd::OnQueryDragIcon))

class MessageMapTest : public FrameworkTest {
protected:
  MessageMapTest() { wnd.AttachHost(&host); }
  ~MessageMapTest() override { wnd.DetachHost(); }

  MemoryControlHost host{*FindDialogTemplate(IDD_MAIN_DIALOG)};
  DerivedWnd wnd;
};

TEST_F(MessageMapTest, TheMostDerivedEntryTakesACommand) {
  wnd.SendMessage(WM_COMMAND, 100);
  EXPECT_EQ(wnd.calls, std::vector<std::string>{"derived 100"});
}

TEST_F(MessageMapTest, EntriesOfTheBaseMapAreReachedThroughTheChain) {
  wnd.SendMessage(WM_COMMAND, 101);
  wnd.SendMessage(WM_PAINT);
  EXPECT_EQ(wnd.calls, (std::vector<std::string>{"base 101", "base paint"}));
  EXPECT_TRUE(host.DefaultProcessed().empty());
}

TEST_F(MessageMapTest, TheNotificationCodeIsPartOfACommandEntry) {
  const auto control = reinterpret_cast<LPARAM>(host.FindControl(IDC_PIPE_LENGTH));
  wnd.SendMessage(WM_COMMAND, MAKEWPARAM(100, EN_CHANGE), control);
  wnd.SendMessage(WM_COMMAND, MAKEWPARAM(100, 0x0200), control);  // no entry for this code
  EXPECT_EQ(wnd.calls, std::vector<std::string>{"derived notify"});
  EXPECT_TRUE(host.DefaultProcessedContains(WM_COMMAND, MAKEWPARAM(100, 0x0200)));
}

TEST_F(MessageMapTest, WhatNoEntryTakesGoesToTheDefaultProcessing) {
  EXPECT_EQ(wnd.SendMessage(WM_UNMAPPED, 7, 8), 0);
  wnd.SendMessage(WM_COMMAND, 555);
  ASSERT_EQ(host.DefaultProcessed().size(), 2u);
  EXPECT_EQ(host.DefaultProcessed()[0].message, WM_UNMAPPED);
  EXPECT_EQ(host.DefaultProcessed()[0].wParam, 7u);
  EXPECT_EQ(host.DefaultProcessed()[0].lParam, 8);
  EXPECT_EQ(host.DefaultProcessed()[1].message, WM_COMMAND);
  EXPECT_EQ(host.DefaultProcessed()[1].wParam, 555u);
}

TEST_F(MessageMapTest, SysCommandHandlerGetsTheValueAndDefaultSeesItsOwnMessage) {
  wnd.SendMessage(WM_SYSCOMMAND, 0x12345, 77);
  EXPECT_EQ(wnd.sysId, 0x12345u);
  EXPECT_EQ(wnd.sysLParam, 77);
  EXPECT_EQ(wnd.nestedAnswer, 42);
  ASSERT_EQ(host.DefaultProcessed().size(), 1u);
  EXPECT_EQ(host.DefaultProcessed()[0].message, WM_SYSCOMMAND);
  EXPECT_EQ(host.DefaultProcessed()[0].wParam, 0x12345u);
  EXPECT_EQ(host.DefaultProcessed()[0].lParam, 77);
}

TEST_F(MessageMapTest, HandlersWithAResultAnswerTheMessage) {
  EXPECT_EQ(wnd.SendMessage(WM_ANSWER, 3, 5), 35);
  EXPECT_EQ(wnd.SendMessage(WM_QUERYDRAGICON), reinterpret_cast<LRESULT>(wnd.dragIcon));
}

TEST_F(MessageMapTest, CloseSystemCommandBecomesWmCloseWhateverItsLowBits) {
  wnd.SendMessage(WM_SYSCOMMAND, SC_CLOSE | 0x3);  // a plain window passes WM_CLOSE on
  EXPECT_EQ(wnd.sysId, SC_CLOSE | 0x3u);
  ASSERT_EQ(host.DefaultProcessed().size(), 1u);
  EXPECT_EQ(host.DefaultProcessed()[0].message, WM_CLOSE);
}

TEST_F(MessageMapTest, SetIconReachesTheWindow) {
  const auto icon = reinterpret_cast<HICON>(std::uintptr_t{0x4560});
  wnd.SetIcon(icon, TRUE);
  EXPECT_EQ(host.BigIcon(), icon);
  EXPECT_EQ(host.SmallIcon(), nullptr);
}

// A dialog that counts its L field's change notices and a plain command.
class NotifiedDialog : public ScriptedDialog {
public:
  NotifiedDialog() : ScriptedDialog(IDD_MAIN_DIALOG) {}
  MESSAGE_MAP_MEMBERS();

  int changes = 0;
  int plainCommands = 0;
  void OnChange() { ++changes; }
  void OnPlainCommand() { ++plainCommands; }
};

MESSAGE_MAP(NotifiedDialog, CDialog, OnMessage(WM_COMMAND, EN_CHANGE, IDC_PIPE_LENGTH, &NotifiedDialog::OnChange),
            OnMessage(WM_COMMAND, 0, 0x0100, &NotifiedDialog::OnPlainCommand))

class LockoutTest : public FrameworkTest {
protected:
  LockoutTest() {
    host.Open(dialog);
    dialog.exchange = [this](CDataExchange* pDX) {
      lockoutDuringExchange = AfxGetLockoutWindow();
      if (!pDX->m_bSaveAndValidate) {
        // Setting the text makes the edit send EN_CHANGE to the dialog.
        host.SetText(host.FindControl(IDC_PIPE_LENGTH), "changed by the exchange");
        dialog.SendMessage(WM_COMMAND, 0x0100, 0);
      } else {
        pDX->PrepareEditCtrl(IDC_PIPE_LENGTH);
        pDX->Fail();
      }
    };
  }

  NotifiedDialog dialog;
  MemoryControlHost host{*FindDialogTemplate(IDD_MAIN_DIALOG)};
  CWnd* lockoutDuringExchange = nullptr;
};

TEST_F(LockoutTest, ControlNotificationsAreHeldBackDuringAnExchangeButCommandsAreNot) {
  CWnd outer;
  AfxSetLockoutWindow(&outer);

  EXPECT_TRUE(dialog.UpdateData(FALSE));
  EXPECT_EQ(lockoutDuringExchange, &dialog);
  EXPECT_EQ(dialog.changes, 0);
  EXPECT_EQ(dialog.plainCommands, 1);
  EXPECT_EQ(AfxGetLockoutWindow(), &outer);

  AfxSetLockoutWindow(nullptr);
  host.Type(IDC_PIPE_LENGTH, "12");
  EXPECT_EQ(dialog.changes, 1);
}

TEST_F(LockoutTest, TheLockoutIsRestoredAfterAFailedExchange) {
  CWnd outer;
  AfxSetLockoutWindow(&outer);
  EXPECT_FALSE(dialog.UpdateData(TRUE));
  EXPECT_EQ(lockoutDuringExchange, &dialog);
  EXPECT_EQ(AfxGetLockoutWindow(), &outer);
  AfxSetLockoutWindow(nullptr);
}

}  // namespace
