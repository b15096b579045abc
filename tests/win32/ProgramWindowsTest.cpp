// The windows the calculator opens from its system menu, the About box and
// the sizing window, each centred over it while it waits; and the program
// itself, korvale.exe, ending with its exit status after Esc and Enter.

#include "tests/win32/Win32User.h"

#include "platform/CWinApp.h"
#include "platform/CommandIds.h"
#include "res/ResourceIds.h"
#include "ui/KorvaleDlg.h"
#include "ui/SizingDlg.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A dialog the calculator opens: the thread's innermost run, over `owner`, once up.
HWND OpenedOver(HWND owner) {
  Win32DialogHost* run = Win32DialogHost::InnermostRun();
  if (run == nullptr || run->Handle() == owner || GetWindow(run->Handle(), GW_OWNER) != owner) return nullptr;
  return IsWindowVisible(run->Handle()) && GetActiveWindow() == run->Handle() ? run->Handle() : nullptr;
}

// Where the framework's rule puts a window of `window`'s size over `owner`.
POINT CentredOver(HWND owner, HWND window) {
  RECT outer{};
  RECT inner{};
  GetWindowRect(owner, &outer);
  GetWindowRect(window, &inner);
  return {(outer.left + outer.right) / 2 - (inner.right - inner.left) / 2,
          (outer.top + outer.bottom) / 2 - (inner.bottom - inner.top) / 2};
}

POINT TopLeft(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return {rect.left, rect.top};
}

bool operator==(POINT a, POINT b) { return a.x == b.x && a.y == b.y; }

int SelectedRow(HWND list) {
  return static_cast<int>(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

// What the box shows and does is the program's scenarios' (tests/scenarios);
// where it stands and how the calculator comes back are the host's.
TEST(ProgramWindows, TheAboutBoxFromTheSystemMenuStandsCentredOverTheCalculator) {
  CKorvaleDlg dlg;
  bool checked = false;
  const int result = RunAsMainWindow(dlg, [&](Win32DialogHost& host) {
    HWND calculator = host.Handle();
    // Armed before the menu opens: the box comes once the menu has closed.
    const Watch about([calculator] { return OpenedOver(calculator); },
                      [&](HWND box) {
                        EXPECT_TRUE(TopLeft(box) == CentredOver(calculator, box));
                        checked = true;
                        PressKey(VK_RETURN);
                      });
    ChooseFromSystemMenu(calculator, IDM_ABOUTBOX);
    EXPECT_TRUE(about.Fired());
    // Back: active again.
    EXPECT_TRUE(WaitUntil([&] { return GetActiveWindow() == calculator; }));
    PressKey(VK_ESCAPE);
  });
  EXPECT_TRUE(checked);
  EXPECT_EQ(result, IDCANCEL);
}

// The round trip through the sizing window is the program's scenarios'
// (tests/scenarios); where the window stands is the host's.
TEST(ProgramWindows, TheSizingWindowStandsCentredOverTheCalculator) {
  CKorvaleDlg calculator;
  bool checked = false;
  const int result = RunAsMainWindow(calculator, [&](Win32DialogHost& host) {
    HWND window = host.Handle();
    const Watch sizingWindow([window] { return OpenedOver(window); },
                             [&](HWND sizing) {
                               EXPECT_TRUE(TopLeft(sizing) == CentredOver(window, sizing));
                               checked = true;
                               PressKey(VK_ESCAPE);
                             });
    ChooseFromSystemMenu(window, IDM_SIZING);
    EXPECT_TRUE(sizingWindow.Fired());
    EXPECT_TRUE(WaitUntil([&] { return GetActiveWindow() == window; }));
    PressKey(VK_ESCAPE);
  });
  EXPECT_TRUE(checked);
  EXPECT_EQ(result, IDCANCEL);
}

// A real series chosen by keyboard from the system's combo box: Shift+Tab up
// from the L field to the box (past the formula, the maximum velocity and the rule), F4, the arrows and Enter in its
// list; the table on the series' bores, the inner diameter back, the choice in the registry.
TEST(ProgramWindows, TheSizingWindowOnASeriesChosenByKeyboard) {
  CSizingDlg sizing(1000.0, 0.013, 200.0);
  const PipeCatalogue& catalogue = ProgramPipeCatalogue();
  int pe100 = -1;
  for (std::size_t i = 0; i < catalogue.series.size(); ++i)
    if (catalogue.series[i].name == "PE100 SDR17") pe100 = static_cast<int>(i);
  ASSERT_GT(pe100, 0) << "the shipped series are not beside the test program";
  const int result = RunAsMainWindow(sizing, [&](Win32DialogHost& host) {
    HWND window = host.Handle();
    HWND box = GetDlgItem(window, IDC_PIPE_SERIES);
    EXPECT_EQ(ShownText(box), "名义直径 DN/1000");
    EXPECT_EQ(FocusedControlId(window), IDC_SIZING_LENGTH);
    for (int i = 0; i < 4; ++i) PressKey(VK_TAB, {VK_SHIFT});
    EXPECT_EQ(FocusedControlId(window), IDC_PIPE_SERIES);
    PressKey(VK_F4);
    EXPECT_TRUE(WaitUntil([&] { return SendMessageW(box, CB_GETDROPPEDSTATE, 0, 0) != FALSE; }));
    for (int i = 0; i < pe100; ++i) PressKey(VK_DOWN);
    PressKey(VK_RETURN);
    EXPECT_TRUE(WaitUntil([&] { return SendMessageW(box, CB_GETDROPPEDSTATE, 0, 0) == FALSE; }));
    EXPECT_EQ(ShownText(box), "PE100 给水管 SDR17 PN1.0");
    // The series brings the building code's formula and its C.
    EXPECT_EQ(ShownText(GetDlgItem(window, IDC_FORMULA)), "海曾-威廉公式（建筑给水）");

    TypeInto(window, IDC_HEAD_LOSS_LIMIT, L"3");
    PressKey(VK_RETURN);
    HWND table = GetDlgItem(window, IDC_SIZE_TABLE);
    ASSERT_GE(SelectedRow(table), 0);
    EXPECT_EQ(ListCell(table, SelectedRow(table), 0), "560");
    EXPECT_EQ(ListCell(table, SelectedRow(table), 1), "560 × 33.2");
    EXPECT_EQ(ListCell(table, SelectedRow(table), 2), "493.6");
    EXPECT_EQ(ListCell(table, SelectedRow(table), 6), "满足");
    Click(GetDlgItem(window, IDOK));
  });
  EXPECT_EQ(result, IDOK);
  ASSERT_TRUE(sizing.m_chosenDiameter);
  EXPECT_EQ(*sizing.m_chosenDiameter, 0.4936f);
  EXPECT_EQ(AfxGetApp()->GetProfileString("Sizing", "Series"), "PE100 SDR17");
  // The tests after this one start from the nominal series again.
  EXPECT_TRUE(AfxGetApp()->WriteProfileString("Sizing", "Series", "nominal"));
}

// korvale.exe beside the test's build: started, its window driven through its
// own modal loop with a key posted to the control with the focus, and waited for.
DWORD RunTheProgram(WORD key) {
  wchar_t self[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring path(self);
  path.resize(path.find_last_of(L'\\') + 1);
  path += Utf8ToUtf16(KORVALE_EXE_FROM_TEST);

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(path.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
    ADD_FAILURE() << "cannot start " << Utf16ToUtf8(path);
    return 0xFFFFFFFF;
  }
  // The calculator window once it has the focus in L.
  HWND focus = nullptr;
  const bool up = WaitUntil([&] {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(process.dwThreadId, &info) || info.hwndFocus == nullptr) return false;
    focus = info.hwndFocus;
    return GetDlgCtrlID(focus) == IDC_PIPE_LENGTH && ShownText(GetAncestor(focus, GA_ROOT)) == "KorvaleV1.0.0";
  });
  EXPECT_TRUE(up) << "the calculator window did not come up";
  if (up) {
    const auto scan = static_cast<LPARAM>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)) << 16;
    PostMessageW(focus, WM_KEYDOWN, key, 1 | scan);
    PostMessageW(focus, WM_KEYUP, key, 1 | scan | (LPARAM{3} << 30));
  }
  DWORD status = 0xFFFFFFFF;
  if (WaitForSingleObject(process.hProcess, kWaitMs) == WAIT_OBJECT_0) {
    GetExitCodeProcess(process.hProcess, &status);
  } else {
    ADD_FAILURE() << "the program did not end";
    TerminateProcess(process.hProcess, 1);
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return status;
}

TEST(Program, EscAndEnterEndItWithTheStatusTheLinuxProgramEndsWith) {
  EXPECT_EQ(RunTheProgram(VK_ESCAPE), 0u);  // Cancel
  EXPECT_EQ(RunTheProgram(VK_RETURN), 0u);  // OK with every field zero
}

}  // namespace
