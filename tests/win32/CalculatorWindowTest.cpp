// The calculator window as the dialog manager makes it from template 102,
// driven by keys and clicks: how it opens, the worked example through the
// fields and 计算, a refused field and its box, Enter and Esc, and F1.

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

constexpr int kFields[] = {IDC_PIPE_LENGTH, IDC_MANNING_N, IDC_PIPE_DIAMETER, IDC_FLOW_RATE, IDC_PRESSURE_DROP};

std::string Shown(HWND dialog, int id) { return ShownText(GetDlgItem(dialog, id)); }

// The worked example typed into L, n, D and Q.
void TypeTheWorkedExample(HWND dialog) {
  TypeInto(dialog, IDC_PIPE_LENGTH, L"1000");
  TypeInto(dialog, IDC_MANNING_N, L"0.013");
  TypeInto(dialog, IDC_PIPE_DIAMETER, L"0.5");
  TypeInto(dialog, IDC_FLOW_RATE, L"200");
}

// The edit's selection, start and end.
std::pair<DWORD, DWORD> Selection(HWND edit) {
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return {start, end};
}

TEST(CalculatorWindow, OpensCentredWithItsFieldsZeroTheFocusInLAndItsIcon) {
  CKorvaleDlg dlg;
  const int result = RunAsMainWindow(dlg, [&](Win32DialogHost& host) {
    HWND window = host.Handle();
    EXPECT_EQ(ShownText(window), "KorvaleV1.0.0");
    for (const int id : kFields) EXPECT_EQ(Shown(window, id), "0") << id;
    EXPECT_EQ(FocusedControlId(window), IDC_PIPE_LENGTH);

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

    // The system's own items, then the program's at the end.
    const std::vector<MenuItemShown> menu = MenuItems(GetSystemMenu(window, FALSE));
    ASSERT_GE(menu.size(), 6u);
    EXPECT_EQ(menu[menu.size() - 6].text, "-");
    EXPECT_EQ(menu[menu.size() - 5].command, IDM_ABOUTBOX);
    EXPECT_EQ(menu[menu.size() - 5].text, "关于 Korvale(&A)...");
    EXPECT_EQ(menu[menu.size() - 4].command, IDM_SIZING);
    EXPECT_EQ(menu[menu.size() - 3].command, IDM_TABLE);
    EXPECT_EQ(menu[menu.size() - 3].text, "水力计算表(&T)...");
    EXPECT_EQ(menu[menu.size() - 2].command, IDM_PRINT_SHEET);
    EXPECT_EQ(menu[menu.size() - 2].text, "打印计算书(&P)...");
    EXPECT_EQ(menu[menu.size() - 1].command, IDM_SAVE_SHEET_PDF);
    EXPECT_EQ(menu[menu.size() - 1].text, "另存为 PDF(&F)...");

    // Tab goes through the fields, the button and the result, and round again.
    for (const int id : {IDC_MANNING_N, IDC_PIPE_DIAMETER, IDC_FLOW_RATE, IDC_CALCULATE, IDC_PRESSURE_DROP,
                         IDC_PIPE_LENGTH}) {
      PressKey(VK_TAB);
      EXPECT_EQ(FocusedControlId(window), id);
    }
    PressKey(VK_ESCAPE);
  });
  EXPECT_EQ(result, IDCANCEL);
}

TEST(CalculatorWindow, TheWorkedExampleThroughTheFieldsAndCalculate) {
  CKorvaleDlg dlg;
  const int result = RunAsMainWindow(dlg, [&](Win32DialogHost& host) {
    HWND window = host.Handle();
    TypeTheWorkedExample(window);
    Click(GetDlgItem(window, IDC_CALCULATE));
    EXPECT_EQ(Shown(window, IDC_PRESSURE_DROP), "2.9073952879879");
    EXPECT_EQ(Shown(window, IDC_PIPE_LENGTH), "1000");
    EXPECT_EQ(Shown(window, IDC_MANNING_N), "0.013");
    EXPECT_EQ(Shown(window, IDC_PIPE_DIAMETER), "0.5");
    EXPECT_EQ(Shown(window, IDC_FLOW_RATE), "200");
    // The window stays; Esc ends it.
    EXPECT_TRUE(IsWindowVisible(window));
    PressKey(VK_ESCAPE);
  });
  EXPECT_EQ(result, IDCANCEL);
}

TEST(CalculatorWindow, EnterOnCalculateCalculatesAndTheWindowStays) {
  CKorvaleDlg dlg;
  const int result = RunAsMainWindow(dlg, [&](Win32DialogHost& host) {
    HWND window = host.Handle();
    TypeInto(window, IDC_PIPE_LENGTH, L"2.50");
    TypeInto(window, IDC_MANNING_N, L"0.013");
    TypeInto(window, IDC_PIPE_DIAMETER, L"0.123456789");
    TypeInto(window, IDC_FLOW_RATE, L"200");
    ASSERT_TRUE(TabTo(window, GetDlgItem(window, IDC_CALCULATE)));
    PressKey(VK_RETURN);
    // Every field written back in its form.
    EXPECT_EQ(Shown(window, IDC_PIPE_LENGTH), "2.5");
    EXPECT_EQ(Shown(window, IDC_PIPE_DIAMETER), "0.123457");
    EXPECT_NE(Shown(window, IDC_PRESSURE_DROP), "0");
    EXPECT_TRUE(IsWindowVisible(window));
    PressKey(VK_ESCAPE);
  });
  EXPECT_EQ(result, IDCANCEL);
}

TEST(CalculatorWindow, EnterInAFieldIsOk) {
  for (const int field : {IDC_FLOW_RATE, IDC_PRESSURE_DROP}) {
    CKorvaleDlg dlg;
    const int result = RunAsMainWindow(dlg, [&](Win32DialogHost& host) {
      ASSERT_TRUE(TabTo(host.Handle(), GetDlgItem(host.Handle(), field)));
      PressKey(VK_RETURN);
    });
    EXPECT_EQ(result, IDOK) << field;
  }
}

TEST(CalculatorWindow, ARefusedFieldShowsTheBoxThenHasTheFocusWithItsTextSelected) {
  CKorvaleDlg dlg;
  std::vector<SeenBox> boxes;
  const int result = RunAsMainWindow(dlg, [&](Win32DialogHost& host) {
    HWND window = host.Handle();
    TypeInto(window, IDC_MANNING_N, L"abc");
    {
      const BoxAnswerer answerer([window] { return window; });
      // Enter is OK, which refuses the field and keeps every typed text.
      ASSERT_TRUE(TabTo(window, GetDlgItem(window, IDC_PIPE_LENGTH)));
      PressKey(VK_RETURN);
      boxes = answerer.Seen();
    }
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "请键入一个数。");
    EXPECT_EQ(boxes[0].caption, "Pipe");
    EXPECT_EQ(boxes[0].buttons.size(), 1u);  // its text is the system's own
    EXPECT_TRUE(boxes[0].exclamationIcon);
    EXPECT_EQ(boxes[0].owner, window);
    EXPECT_FALSE(boxes[0].ownerEnabled);  // the calculator took no input meanwhile

    HWND n = GetDlgItem(window, IDC_MANNING_N);
    EXPECT_TRUE(WaitUntil([&] { return FocusedControlId(window) == IDC_MANNING_N; }));
    EXPECT_EQ(ShownText(n), "abc");
    EXPECT_EQ(Selection(n), (std::pair<DWORD, DWORD>{0, 3}));
    EXPECT_TRUE(IsWindowEnabled(window));
    EXPECT_TRUE(IsWindowVisible(window));
    PressKey(VK_ESCAPE);
  });
  EXPECT_EQ(result, IDCANCEL);
}

TEST(CalculatorWindow, CalculateRewritesTheRefusedFieldAndKeepsTheFocusThere) {
  CKorvaleDlg dlg;
  const int result = RunAsMainWindow(dlg, [&](Win32DialogHost& host) {
    HWND window = host.Handle();
    TypeTheWorkedExample(window);
    Click(GetDlgItem(window, IDC_CALCULATE));
    TypeInto(window, IDC_PIPE_LENGTH, L"");  // emptied
    const BoxAnswerer answerer([window] { return window; });
    Click(GetDlgItem(window, IDC_CALCULATE));
    ASSERT_EQ(answerer.Seen().size(), 1u);
    EXPECT_EQ(answerer.Seen()[0].text, "请键入一个数。");
    // D was read before L; L shows its last value again, and the result is computed anew.
    EXPECT_TRUE(WaitUntil([&] { return FocusedControlId(window) == IDC_PIPE_LENGTH; }));
    EXPECT_EQ(Shown(window, IDC_PIPE_LENGTH), "1000");
    EXPECT_EQ(Shown(window, IDC_PRESSURE_DROP), "2.9073952879879");
    PressKey(VK_ESCAPE);
  });
  EXPECT_EQ(result, IDCANCEL);
}

TEST(CalculatorWindow, CancelIsEscAltF4TheCloseBoxAndTheMenusCloseWhateverTheFields) {
  for (int how = 0; how < 4; ++how) {
    CKorvaleDlg dlg;
    int boxes = 0;
    const int result = RunAsMainWindow(dlg, [&](Win32DialogHost& host) {
      HWND window = host.Handle();
      const BoxAnswerer answerer([window] { return window; });
      TypeInto(window, IDC_PIPE_LENGTH, L"abc");
      POINT close{};
      switch (how) {
        case 0: PressKey(VK_ESCAPE); break;
        case 1: PressKey(VK_F4, {VK_MENU}); break;
        case 2:
          ASSERT_TRUE(CloseBoxPoint(window, close));
          Click(close);
          break;
        default: ChooseFromSystemMenu(window, SC_CLOSE); break;
      }
      boxes = static_cast<int>(answerer.Seen().size());
    });
    EXPECT_EQ(result, IDCANCEL) << how;
    EXPECT_EQ(boxes, 0) << how;
  }
}

TEST(CalculatorWindow, F1AsksForHelpOnTheWindowAndSaysWhenNoneStarts) {
  CKorvaleDlg dlg;
  const int result = RunAsMainWindow(dlg, [&](Win32DialogHost& host) {
    HWND window = host.Handle();
    const BoxAnswerer answerer([window] { return window; });
    PressKey(VK_F1);
    // The program's help file does not exist: no engine starts on it.
    ASSERT_EQ(answerer.Seen().size(), 1u);
    EXPECT_EQ(answerer.Seen()[0].text, "启动帮助失败。");
    EXPECT_EQ(answerer.Seen()[0].caption, "Pipe");
    EXPECT_TRUE(WaitUntil([&] { return FocusedControlId(window) == IDC_PIPE_LENGTH; }));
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
