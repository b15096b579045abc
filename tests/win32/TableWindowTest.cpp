// The hydraulic calculation table as a real Win32 window under Wine: a run
// of five sections typed through the system's input queue into its grid,
// every computed cell as korvale-batch writes it, undo and redo, a refusal
// kept, and Esc closing after the question.

#include "tests/win32/Win32User.h"

#include "platform/Cp936.h"
#include "platform/DesktopExchange.h"
#include "platform/memory/MemoryDesktopExchange.h"
#include "platform/win32/Win32DesktopExchange.h"
#include "platform/win32/Win32Grid.h"
#include "res/TableIds.h"
#include "ui/TableDlg.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// What korvale-batch --add v,i writes for the five sections: h, v, i.
const char* const kSections[5][5] = {
    {"1-2", "200", "0.5", "1000", "0.013"}, {"2-3", "150", "0.45", "800", "0.013"},
    {"3-4", "100", "0.4", "600", "0.013"},  {"4-5", "60", "0.3", "500", "0.013"},
    {"5-6", "30", "0.2", "400", "0.013"},
};
const char* const kBatch[5][3] = {
    {"2.9073952879879", "1.01859163578813", "2.9073952879879"},
    {"2.29478157656745", "0.943140453476907", "2.86847697070931"},
    {"1.43356175475584", "0.795774691743543", "2.38926959125974"},
    {"1.99450847338617", "0.848826295698121", "3.98901694677235"},
    {"3.4670541396412", "0.954929630092251", "8.667635349103"},
};

std::string CellOf(HWND grid, int row, TableColumn column) {
  return Cp936ToUtf8(Win32Grid::FromHandle(grid)->Cells().Text(row, static_cast<int>(column)));
}

void ClickCell(HWND grid, int row, int column) {
  const RECT cell = Win32Grid::FromHandle(grid)->CellRect(row, column);
  POINT at{(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
  ClientToScreen(grid, &at);
  Click(at);
}

TEST(TableWindow, FiveSectionsTypedGiveTheBatchToolsTexts) {
  wchar_t folder[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, folder);
  const std::string file = Utf16ToUtf8(folder) + "korvale-table-" + std::to_string(GetCurrentProcessId()) + ".csv";
  MemoryDesktopExchange files;
  files.fileToChoose = file;
  CTableDlg table;
  std::vector<SeenBox> boxes;
  const int result = RunAsMainWindow(table, [&](Win32DialogHost& host) {
    HWND grid = GetDlgItem(host.Handle(), IDC_TABLE_GRID);
    ASSERT_NE(Win32Grid::FromHandle(grid), nullptr);
    EXPECT_EQ(FocusedControlId(host.Handle()), IDC_TABLE_GRID);
    for (int row = 0; row < 5; ++row) {
      ClickCell(grid, row, 0);
      for (const char* cell : kSections[row]) {
        TypeText(Utf8ToUtf16(cell));
        PressKey(VK_TAB);
      }
    }
    for (int row = 0; row < 5; ++row) {
      SCOPED_TRACE(row);
      EXPECT_EQ(CellOf(grid, row, TableColumn::kFriction), kBatch[row][0]);
      EXPECT_EQ(CellOf(grid, row, TableColumn::kVelocity), kBatch[row][1]);
      EXPECT_EQ(CellOf(grid, row, TableColumn::kGradient), kBatch[row][2]);
    }
    EXPECT_EQ(CellOf(grid, 4, TableColumn::kFrictionSum), "12.0973012323386");
    EXPECT_EQ(ShownText(GetDlgItem(host.Handle(), IDC_TABLE_SOURCE_HEAD)), "12.0973012323386");

    // A refused text, kept and marked, the calculator's words in the status line.
    ClickCell(grid, 2, 1);
    TypeText(L"1OO");
    PressKey(VK_RETURN);
    EXPECT_EQ(CellOf(grid, 2, TableColumn::kFlow), "1OO");
    EXPECT_EQ(Win32Grid::FromHandle(grid)->Cells().Mark(2, 1), GridMark::kRefused);
    // Back up with the arrow: a second click there so soon would be a double click, an edit.
    PressKey(VK_UP);
    EXPECT_EQ(ShownText(GetDlgItem(host.Handle(), IDC_TABLE_STATUS)), "请键入一个数。");
    EXPECT_TRUE(table.Run().CanUndo());
    PressKey('Z', {VK_CONTROL});
    EXPECT_EQ(CellOf(grid, 2, TableColumn::kFlow), "100");
    EXPECT_EQ(CellOf(grid, 4, TableColumn::kFrictionSum), "12.0973012323386");
    PressKey('Y', {VK_CONTROL});
    EXPECT_EQ(CellOf(grid, 2, TableColumn::kFlow), "1OO");
    PressKey('Z', {VK_CONTROL});

    // Insert and Delete, as the grid leaves them to its window.
    ClickCell(grid, 1, 0);
    PressKey(VK_INSERT);
    EXPECT_EQ(CellOf(grid, 2, TableColumn::kSection), "2-3");
    PressKey(VK_DELETE);
    EXPECT_EQ(CellOf(grid, 1, TableColumn::kSection), "2-3");

    // Unsaved: Esc asks first; Yes saves, as the file dialog names it, and closes.
    const HWND window = host.Handle();
    const BoxAnswerer answerer([window] { return window; });
    PressKey(VK_ESCAPE);
    EXPECT_TRUE(WaitUntil([&] {
      return !answerer.Seen().empty() && GetFileAttributesW(Utf8ToUtf16(file).c_str()) != INVALID_FILE_ATTRIBUTES;
    }));
    boxes = answerer.Seen();
  });
  EXPECT_EQ(result, IDCANCEL);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "是否保存对“未命名”的修改？");
  std::string bytes, problem;
  ASSERT_TRUE(AfxReadFileBytes(file, bytes, problem)) << problem;
  EXPECT_NE(
      bytes.find("\n5-6,30,,0.2,400,0.013,,200,0.954929630092251,8.667635349103,3.4670541396412,12.0973012323386,"),
      std::string::npos);
  DeleteFileW(Utf8ToUtf16(file).c_str());
}

}  // namespace

namespace {

std::string ClipboardBytes(UINT format) {
  std::string bytes;
  if (OpenClipboard(nullptr) == FALSE) return bytes;
  if (HANDLE data = GetClipboardData(format)) {
    if (const auto* at = static_cast<const char*>(GlobalLock(data))) {
      bytes.assign(at, GlobalSize(data));
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return bytes;
}

std::wstring ClipboardText() {
  std::wstring text;
  if (OpenClipboard(nullptr) == FALSE) return text;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* at = static_cast<const wchar_t*>(GlobalLock(data))) {
      text = at;
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

void PutClipboardText(const std::wstring& text) {
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
  std::memcpy(GlobalLock(memory), text.c_str(), (text.size() + 1) * sizeof(wchar_t));
  GlobalUnlock(memory);
  SetClipboardData(CF_UNICODETEXT, memory);
  CloseClipboard();
}

// The offsets of the "HTML Format" header point at the document and the fragment.
TEST(TableClipboard, TheHtmlFormatsOffsetsMarkTheFragment) {
  const std::string fragment = "<table><tr><td x:num>2.9073952879879</td></tr></table>";
  const std::string bytes = ClipboardHtml(fragment);
  const auto offset = [&](const char* key) {
    const std::size_t at = bytes.find(key);
    return at == std::string::npos ? std::string::npos : std::stoul(bytes.substr(at + std::strlen(key), 10));
  };
  const std::size_t start = offset("StartFragment:"), end = offset("EndFragment:");
  EXPECT_EQ(bytes.substr(start, end - start), fragment);
  EXPECT_EQ(bytes.substr(offset("StartHTML:"), 6), "<html>");
  EXPECT_EQ(offset("EndHTML:"), bytes.size());
}

TEST(TableClipboard, CopyGivesTextAndHtmlAndASpreadsheetsBlockPastes) {
  const Win32DesktopExchange exchange;
  CTableDlg table;
  const int result = RunAsMainWindow(table, [&](Win32DialogHost& host) {
    HWND grid = GetDlgItem(host.Handle(), IDC_TABLE_GRID);
    ClickCell(grid, 0, 0);
    for (const char* cell : kSections[0]) {
      TypeText(Utf8ToUtf16(cell));
      PressKey(VK_TAB);
    }
    // Back to the first cell by keys: a second click there so soon would be a double click, an edit.
    PressKey(VK_HOME, {VK_CONTROL});
    PressKey('C', {VK_CONTROL});
    const std::wstring text = ClipboardText();
    EXPECT_NE(text.find(L"\r\n1-2\t200\t0.5\t1000\t0.013\t\t500\t1.01859163578813\t2.9073952879879"),
              std::wstring::npos)
        << Utf16ToUtf8(text);
    const std::string html = ClipboardBytes(RegisterClipboardFormatW(L"HTML Format"));
    EXPECT_NE(html.find("<td x:num>2.9073952879879</td>"), std::string::npos) << html;
    EXPECT_EQ(html.substr(0, 12), "Version:0.9\r");

    // A block as a spreadsheet puts it there, pasted under the row.
    PutClipboardText(L"2-3\t150\t0.45\t800\t0.013\r\n");
    ClickCell(grid, 1, 0);
    PressKey('V', {VK_CONTROL});
    EXPECT_EQ(CellOf(grid, 1, TableColumn::kFriction), kBatch[1][0]);
    // Undone back to the table it opened as, Esc closes without a question.
    for (int step = 0; step < 6; ++step) PressKey('Z', {VK_CONTROL});
    EXPECT_FALSE(table.Run().Modified());
    PressKey(VK_ESCAPE);
  });
  EXPECT_EQ(result, IDCANCEL);
}

}  // namespace

namespace {

RECT WindowRectOf(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return rect;
}

TEST(TableWindow, ItGrowsWithTheGridAndNeverShrinksBelowItsTemplate) {
  CTableDlg table;
  const int result = RunAsMainWindow(table, [&](Win32DialogHost& host) {
    HWND window = host.Handle();
    HWND grid = GetDlgItem(window, IDC_TABLE_GRID);
    const RECT start = WindowRectOf(window), gridStart = WindowRectOf(grid);
    SetWindowPos(window, nullptr, 0, 0, start.right - start.left + 120, start.bottom - start.top + 60,
                 SWP_NOMOVE | SWP_NOZORDER);
    ProcessWaitingMessages();
    const RECT grown = WindowRectOf(grid);
    EXPECT_EQ(grown.right - grown.left, gridStart.right - gridStart.left + 120);
    EXPECT_EQ(grown.bottom - grown.top, gridStart.bottom - gridStart.top + 60);
    // The smallest a drag may make it: its template's size.
    MINMAXINFO limits{};
    SendMessageW(window, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
    EXPECT_EQ(limits.ptMinTrackSize.x, start.right - start.left);
    EXPECT_EQ(limits.ptMinTrackSize.y, start.bottom - start.top);
    PressKey(VK_ESCAPE);
  });
  EXPECT_EQ(result, IDCANCEL);
}

}  // namespace
