// The calculator window's own handlers (system commands, the About item, painting
// when minimised, the icons, F1) on the in-memory window; tests/window drives
// the real one.
#include "tests/ui/CalculatorFixture.h"

#include "platform/CMenu.h"
#include "platform/Cp936.h"

#include <ostream>

namespace {

TEST_F(CalculatorTest, F1AsksForTheCalculatorWindowsHelp) {
  host.PressF1();
  ASSERT_EQ(desktop.helpCalls.size(), 1u);
  EXPECT_EQ(desktop.helpCalls[0].data, 0x20000u + 102);
  EXPECT_EQ(desktop.helpCalls[0].window, host.Handle());
}

TEST_F(CalculatorTest, F1InTheAboutBoxAsksForItsHelp) {
  int aboutRuns = 0;
  SetModalRun([&](CDialog& dialog, MemoryControlHost& about) {
    ++aboutRuns;
    EXPECT_EQ(dialog.TemplateId(), IDD_ABOUTBOX);
    about.PressF1();
    about.PressEnter();
  });
  host.SysCommand(IDM_ABOUTBOX);
  EXPECT_EQ(aboutRuns, 1);
  ASSERT_EQ(desktop.helpCalls.size(), 1u);
  EXPECT_EQ(desktop.helpCalls[0].data, 0x20000u + 100);
  EXPECT_TRUE(host.IsEnabled());
}

struct SysCommandCase {
  UINT command;
  bool opensAbout;
  friend void PrintTo(const SysCommandCase& c, std::ostream* os) { *os << std::hex << "0x" << c.command; }
};

class SysCommandTest : public CalculatorTest, public testing::WithParamInterface<SysCommandCase> {};

TEST_P(SysCommandTest, OnlyTheAboutItemOpensTheAboutBox) {
  int aboutRuns = 0;
  SetModalRun([&](CDialog&, MemoryControlHost& about) {
    ++aboutRuns;
    about.PressEnter();
  });
  host.SysCommand(GetParam().command);
  EXPECT_EQ(aboutRuns, GetParam().opensAbout ? 1 : 0);
  EXPECT_EQ(host.DefaultProcessedContains(WM_SYSCOMMAND, GetParam().command),
            !GetParam().opensAbout && GetParam().command != SC_CLOSE);
}

INSTANTIATE_TEST_SUITE_P(Values, SysCommandTest,
                         testing::Values(SysCommandCase{0x0010, true}, SysCommandCase{0x001F, true},
                                         SysCommandCase{0x10010, true}, SysCommandCase{0x0020, false},
                                         SysCommandCase{SC_MOVE, false}, SysCommandCase{SC_CLOSE, false}));

TEST_F(CalculatorTest, TheCloseItemEndsTheWindowWithCancel) {
  host.SysCommand(SC_CLOSE);
  EXPECT_EQ(host.EndResult(), IDCANCEL);
}

TEST_F(CalculatorTest, TheSystemMenuHasOneSeparatorThenTheAboutItem) {
  const auto& items = host.SystemMenu().Items();
  ASSERT_EQ(items.size(), 9u);  // the platform's three, then ours; sizing, the table, the sheet's two last
  EXPECT_EQ(items[0].id, SC_MOVE);
  EXPECT_EQ(items[2].id, SC_CLOSE);
  EXPECT_EQ(items[3].flags, MF_SEPARATOR);
  EXPECT_EQ(items[4].flags, MF_STRING);
  EXPECT_EQ(items[4].id, IDM_ABOUTBOX);
  EXPECT_EQ(items[4].text, Utf8ToCp936("关于 Korvale(&A)..."));
}

TEST_F(CalculatorTest, BigAndSmallIconAreTheApplicationIcon) {
  ASSERT_NE(AfxGetApp()->LoadIcon(IDR_MAINFRAME), nullptr);
  EXPECT_EQ(host.SetIconCount(), 2);
  EXPECT_EQ(host.BigIcon(), AfxGetApp()->LoadIcon(IDR_MAINFRAME));
  EXPECT_EQ(host.SmallIcon(), host.BigIcon());
  EXPECT_EQ(dlg.SendMessage(WM_QUERYDRAGICON), reinterpret_cast<LRESULT>(host.BigIcon()));
}

struct IconPlace {
  int width;
  int offset;
  friend void PrintTo(const IconPlace& c, std::ostream* os) { *os << "width " << c.width; }
};

class IconicPaintTest : public CalculatorTest, public testing::WithParamInterface<IconPlace> {};

TEST_P(IconicPaintTest, TheMinimisedWindowDrawsItsIconCentred) {
  host.SetIconic(true);
  host.SetClientRect({0, 0, GetParam().width, GetParam().width});
  dlg.SendMessage(WM_PAINT);
  ASSERT_EQ(host.DrawnIcons().size(), 1u);
  EXPECT_EQ(host.DrawnIcons()[0].x, GetParam().offset);
  EXPECT_EQ(host.DrawnIcons()[0].y, GetParam().offset);
  EXPECT_EQ(host.DrawnIcons()[0].icon, AfxGetApp()->LoadIcon(IDR_MAINFRAME));
  EXPECT_EQ(host.OpenPaintContexts(), 0);
  ASSERT_FALSE(host.DefaultProcessed().empty());
  EXPECT_EQ(host.DefaultProcessed().back().message, WM_ICONERASEBKGND);
  EXPECT_NE(host.DefaultProcessed().back().wParam, 0u);  // the paint context
}

INSTANTIATE_TEST_SUITE_P(Widths, IconicPaintTest,
                         testing::Values(IconPlace{100, 34}, IconPlace{101, 35}, IconPlace{0, -15}));

TEST_F(CalculatorTest, AWindowNotMinimisedPaintsAsUsual) {
  dlg.SendMessage(WM_PAINT);
  EXPECT_TRUE(host.DrawnIcons().empty());
  EXPECT_TRUE(host.DefaultProcessedContains(WM_PAINT, 0));
}

}  // namespace
