// The calculator window as the dialog manager makes it from template 102:
// its size, place, icon, frame and Tab order; F1 in the system's refusal box;
// the font at the run's DPI. The program's scenarios (tests/scenarios) hold
// the rest of its behaviour.

#include "tests/win32/Win32User.h"

#include "platform/CommandIds.h"
#include "platform/Messages.h"
#include "res/ResourceIds.h"
#include "res/TableIds.h"
#include "ui/KorvaleDlg.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

TEST(CalculatorWindow, OpensCentredInItsSizeWithItsIconAndItsTabOrder) {
  CKorvaleDlg dlg;
  const int result = RunAsMainWindow(dlg, [&](Win32DialogHost& host) {
    HWND window = host.Handle();
    ASSERT_EQ(FocusedControlId(window), IDC_PIPE_LENGTH);  // where Tab starts

    // The template's 320 x 200 dialog units in the font's base units, the frame around them.
    RECT client{};
    GetClientRect(window, &client);
    RECT units{0, 0, 320, 200};
    MapDialogRect(window, &units);
    EXPECT_EQ(client.right, units.right);
    EXPECT_EQ(client.bottom, units.bottom);
    // Centred in the primary monitor's work area.
    RECT frame{};
    GetWindowRect(window, &frame);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& work = monitor.rcWork;
    EXPECT_EQ(frame.left, (work.left + work.right) / 2 - (frame.right - frame.left) / 2);
    EXPECT_EQ(frame.top, (work.top + work.bottom) / 2 - (frame.bottom - frame.top) / 2);

    // Icon 128 at both sizes, the same handle; no minimise or maximise box, a fixed size.
    const auto big = reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, ICON_BIG, 0));
    EXPECT_NE(big, nullptr);
    EXPECT_EQ(reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, ICON_SMALL, 0)), big);
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
    EXPECT_EQ(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME), 0u);

    // Tab goes through the fields, the button and the result, and round again.
    for (const int id :
         {IDC_MANNING_N, IDC_PIPE_DIAMETER, IDC_FLOW_RATE, IDC_CALCULATE, IDC_PRESSURE_DROP, IDC_PIPE_LENGTH}) {
      PressKey(VK_TAB);
      EXPECT_EQ(FocusedControlId(window), id);
    }
    PressKey(VK_ESCAPE);
  });
  EXPECT_EQ(result, IDCANCEL);
}

TEST(CalculatorWindow, F1InTheRefusalBoxAsksForHelpOnItsTextAndTheFailureBelongsToTheBox) {
  CKorvaleDlg dlg;
  SeenBox refusal;
  std::vector<SeenBox> failures;
  const int result = RunAsMainWindow(dlg, [&](Win32DialogHost& host) {
    HWND window = host.Handle();
    TypeInto(window, IDC_MANNING_N, L"abc");
    // F1 in the refusal box; the box that says help cannot start opens over
    // it, owned by it, though the system made it only inside its own call.
    const Watch inRefusal([window] { return FindMessageBox(window); },
                          [&](HWND box) {
                            refusal = ReadMessageBox(box);
                            QueueKey(VK_F1);
                          });
    const BoxAnswerer overRefusal([&] { return refusal.box; });
    // Then the refusal box, once nothing is over it any more.
    const Watch closing(
        [&]() -> HWND {
          if (overRefusal.Seen().empty() || FindMessageBox(refusal.box) != nullptr) return nullptr;
          return IsWindowEnabled(refusal.box) ? refusal.box : nullptr;
        },
        [](HWND box) { QueueClick(FindWindowExW(box, nullptr, L"Button", nullptr)); });
    PressKey(VK_RETURN);
    EXPECT_TRUE(closing.Fired());
    failures = overRefusal.Seen();
    EXPECT_TRUE(WaitUntil([&] { return FocusedControlId(window) == IDC_MANNING_N; }));
    PressKey(VK_ESCAPE);
  });
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(refusal.text, "请键入一个数。");
  // Wine's box asks its owner for help twice on one F1; Windows' once.
  ASSERT_FALSE(failures.empty());
  EXPECT_LE(failures.size(), 2u);
  for (const SeenBox& failure : failures) {
    EXPECT_EQ(failure.text, "启动帮助失败。");
    EXPECT_EQ(failure.owner, refusal.box);
    EXPECT_FALSE(failure.ownerEnabled);
  }
}

// The run's DPI (KORVALE_EXPECTED_DPI, 96 when unset): the dialog manager
// scales the template's 9 points and with them every dialog unit.
TEST(CalculatorWindow, TheDialogManagerScalesTheFontWithTheDpi) {
  const char* expected = std::getenv("KORVALE_EXPECTED_DPI");
  const int dpi = expected != nullptr ? std::atoi(expected) : 96;
  CKorvaleDlg dlg;
  RunAsMainWindow(dlg, [&](Win32DialogHost& host) {
    HWND window = host.Handle();
    EXPECT_EQ(static_cast<int>(GetDpiForWindow(window)), dpi);
    const auto font = reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
    LOGFONTW face{};
    ASSERT_NE(GetObjectW(font, sizeof face, &face), 0);
    EXPECT_EQ(face.lfHeight, -MulDiv(9, dpi, 72));
    // A line of text is at least the font's height: eight vertical units.
    RECT units{0, 0, 4, 8};
    MapDialogRect(window, &units);
    EXPECT_GE(units.bottom, MulDiv(9, dpi, 72));
    // The fields still show their texts whole: 40 units hold "0.013" and more.
    HWND field = GetDlgItem(window, IDC_MANNING_N);
    HDC dc = GetDC(field);
    const HGDIOBJ previous = SelectObject(dc, font);
    SIZE text{};
    GetTextExtentPoint32W(dc, L"0.0125", 6, &text);
    SelectObject(dc, previous);
    ReleaseDC(field, dc);
    RECT client{};
    GetClientRect(field, &client);
    EXPECT_LT(text.cx, client.right);
    PressKey(VK_ESCAPE);
  });
}

}  // namespace
