// The windows the calculator opens from its system menu, the About box and
// the sizing window, each centred over it while it waits; and the program
// itself, korvale.exe, ending with its exit status after Esc and Enter.

#include "tests/win32/Win32User.h"

#include "calc/ComputePressureDrop.h"
#include "form/FormatFieldNumber.h"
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

TEST(ProgramWindows, TheSizingWindowsRoundTripWritesDBack) {
  CKorvaleDlg calculator;
  bool checked = false;
  const int result = RunAsMainWindow(calculator, [&](Win32DialogHost& host) {
    HWND window = host.Handle();
    TypeInto(window, IDC_PIPE_LENGTH, L"1000");
    TypeInto(window, IDC_MANNING_N, L"0.013");
    TypeInto(window, IDC_PIPE_DIAMETER, L"0.3");
    TypeInto(window, IDC_FLOW_RATE, L"200");

    const Watch sizingWindow([window] { return OpenedOver(window); },
                             [&](HWND sizing) {
                               EXPECT_EQ(ShownText(sizing), "管径选择");
                               EXPECT_TRUE(TopLeft(sizing) == CentredOver(window, sizing));
                               EXPECT_EQ(ShownText(GetDlgItem(sizing, IDC_SIZING_LENGTH)), "1000");
                               EXPECT_EQ(ShownText(GetDlgItem(sizing, IDC_SIZING_MANNING_N)), "0.013");
                               EXPECT_EQ(ShownText(GetDlgItem(sizing, IDC_SIZING_FLOW_RATE)), "200");
                               EXPECT_EQ(ShownText(GetDlgItem(sizing, IDC_HEAD_LOSS_LIMIT)), "");
                               EXPECT_EQ(FocusedControlId(sizing), IDC_SIZING_LENGTH);

                               // The limit typed; Enter in it is the default button, 选择.
                               TypeInto(sizing, IDC_HEAD_LOSS_LIMIT, L"3");
                               PressKey(VK_RETURN);
                               HWND table = GetDlgItem(sizing, IDC_SIZE_TABLE);
                               EXPECT_EQ(SendMessageW(table, LVM_GETITEMCOUNT, 0, 0), 28);
                               ASSERT_GE(SelectedRow(table), 0);
                               EXPECT_EQ(ListCell(table, SelectedRow(table), 0), "500");
                               EXPECT_EQ(ListCell(table, SelectedRow(table), 2), "2.9073952879879");
                               EXPECT_EQ(ListCell(table, SelectedRow(table), 5), "满足");
                               EXPECT_EQ(ShownText(GetDlgItem(sizing, IDC_SMALLEST_DIAMETER)), "0.497069");

                               // A click on DN 700, then the arrow to 800; Enter in the table takes it.
                               int dn700 = -1;
                               for (int row = 0; row < 28; ++row)
                                 if (ListCell(table, row, 0) == "700") dn700 = row;
                               ASSERT_GE(dn700, 0);
                               Click(ListRowPoint(table, dn700));
                               EXPECT_EQ(ListCell(table, SelectedRow(table), 0), "700");
                               EXPECT_EQ(FocusedControlId(sizing), IDC_SIZE_TABLE);
                               PressKey(VK_DOWN);
                               EXPECT_EQ(ListCell(table, SelectedRow(table), 0), "800");
                               checked = true;
                               PressKey(VK_RETURN);
                             });
    ChooseFromSystemMenu(window, IDM_SIZING);
    EXPECT_TRUE(sizingWindow.Fired());

    // Back in the calculator: D is the chosen size's, written back; the rest as typed.
    EXPECT_TRUE(IsWindowEnabled(window));
    EXPECT_EQ(ShownText(GetDlgItem(window, IDC_PIPE_DIAMETER)), "0.8");
    EXPECT_EQ(ShownText(GetDlgItem(window, IDC_PIPE_LENGTH)), "1000");
    EXPECT_EQ(ShownText(GetDlgItem(window, IDC_PRESSURE_DROP)), "0");
    Click(GetDlgItem(window, IDC_CALCULATE));
    EXPECT_EQ(ShownText(GetDlgItem(window, IDC_PRESSURE_DROP)),
              FormatFieldNumber(ComputePressureDrop(1000, 0.013, 0.8f, 200), 15).c_str());
    PressKey(VK_ESCAPE);
  });
  EXPECT_TRUE(checked);
  EXPECT_EQ(result, IDCANCEL);
  ASSERT_TRUE(calculator.m_pipeDiameter == 0.8f);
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
