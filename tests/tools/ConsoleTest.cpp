// The tool on a Windows console: the progress line redrawn in place, Unicode
// shown as text whatever the console's code page, a table typed in, Ctrl+C.
// Each test runs in a copy of this program that owns a console of its own
// (without a window), and reads back what the console shows.

#include "BatchProcess.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr const wchar_t* kSessionFlag = L"--in-console-session";

bool InConsoleSession() { return std::wstring(GetCommandLineW()).find(kSessionFlag) != std::wstring::npos; }

// Runs test `name` of this program again, in a console of its own; its
// failures are this test's.
void RunInConsoleSession(const std::string& name) {
  wchar_t self[MAX_PATH];
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring line = L"\"" + std::wstring(self) + L"\" --gtest_filter=" + Wide(name) + L" " + kSessionFlag;
  // A log of its own: the console of the last session may still be closing.
  const std::string logPath = TempPath(name + ".log");
  SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
  const HANDLE log =
      CreateFileW(Wide(logPath).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  &inherited, CREATE_ALWAYS, 0, nullptr);
  const HANDLE none =
      CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(log, INVALID_HANDLE_VALUE);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = none;
  startup.hStdOutput = log;
  startup.hStdError = log;
  PROCESS_INFORMATION process{};
  const BOOL started =
      CreateProcessW(self, line.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr, nullptr, &startup, &process);
  CloseHandle(log);
  CloseHandle(none);
  ASSERT_TRUE(started) << "error " << GetLastError();
  CloseHandle(process.hThread);
  const bool ended = WaitForSingleObject(process.hProcess, 120'000) == WAIT_OBJECT_0;
  if (!ended) TerminateProcess(process.hProcess, 1);
  DWORD code = 1;
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hProcess);
  const std::string output = ReadFile(logPath);
  EXPECT_TRUE(ended) << "the console session did not end";
  EXPECT_EQ(code, 0u) << output;
  EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
}

// In the session: this process's console and what it shows.
class ConsoleTest : public testing::Test {
protected:
  void SetUp() override {
    if (!InConsoleSession()) return;
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    out_ = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited,
                       OPEN_EXISTING, 0, nullptr);
    in_ = CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited,
                      OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(out_, INVALID_HANDLE_VALUE);
    ASSERT_NE(in_, INVALID_HANDLE_VALUE);
    // Ctrl+C is for the tool: this process stays.
    SetConsoleCtrlHandler(IgnoreControl, TRUE);
    // The tool gets the handles made for it, not this process's log.
    for (const DWORD which : {STD_INPUT_HANDLE, STD_OUTPUT_HANDLE, STD_ERROR_HANDLE})
      SetHandleInformation(GetStdHandle(which), HANDLE_FLAG_INHERIT, 0);
  }
  void TearDown() override {
    if (out_ != INVALID_HANDLE_VALUE) CloseHandle(out_);
    if (in_ != INVALID_HANDLE_VALUE) CloseHandle(in_);
  }

  static BOOL WINAPI IgnoreControl(DWORD) { return TRUE; }

  // Row `y` of the screen, its trailing blanks left out.
  std::wstring Row(short y) const {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    GetConsoleScreenBufferInfo(out_, &info);
    std::wstring row(static_cast<std::size_t>(info.dwSize.X), L' ');
    DWORD read = 0;
    ReadConsoleOutputCharacterW(out_, row.data(), static_cast<DWORD>(row.size()), COORD{0, y}, &read);
    row.resize(read);
    while (!row.empty() && row.back() == L' ') row.pop_back();
    return row;
  }
  COORD Cursor() const {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    GetConsoleScreenBufferInfo(out_, &info);
    return info.dwCursorPosition;
  }

  // Starts the tool on this console, standard output to `outPath` unless it is
  // empty (then the console), standard input `stdinHandle`.
  HANDLE Start(const std::vector<std::string>& args, HANDLE stdinHandle, const std::string& outPath) {
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    HANDLE file = INVALID_HANDLE_VALUE;
    if (!outPath.empty())
      file = CreateFileW(Wide(outPath).c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited, CREATE_ALWAYS, 0, nullptr);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = stdinHandle;
    startup.hStdOutput = outPath.empty() ? out_ : file;
    startup.hStdError = out_;
    std::wstring line = CommandLine(BatchToolPath(), args);
    PROCESS_INFORMATION process{};
    const BOOL started = CreateProcessW(Wide(BatchToolPath()).c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                        nullptr, &startup, &process);
    if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
    EXPECT_TRUE(started) << "error " << GetLastError();
    if (!started) return nullptr;
    CloseHandle(process.hThread);
    return process.hProcess;
  }

  // The exit status of `process`, once it has ended within `seconds`; else a failure.
  static DWORD Wait(HANDLE process, int seconds) {
    DWORD code = 0;
    if (WaitForSingleObject(process, static_cast<DWORD>(seconds) * 1000) != WAIT_OBJECT_0) {
      ADD_FAILURE() << "korvale-batch did not end within " << seconds << " s";
      TerminateProcess(process, 1);
      WaitForSingleObject(process, INFINITE);
    }
    GetExitCodeProcess(process, &code);
    CloseHandle(process);
    return code;
  }

  // A pipe whose reading end the tool inherits.
  static void MakePipe(HANDLE& read, HANDLE& write) {
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    CreatePipe(&read, &write, &inherited, 0);
    SetHandleInformation(write, HANDLE_FLAG_INHERIT, 0);
  }

  HANDLE out_ = INVALID_HANDLE_VALUE;
  HANDLE in_ = INVALID_HANDLE_VALUE;
};

#define IN_CONSOLE_SESSION(suite, name)    \
  if (!InConsoleSession()) {               \
    RunInConsoleSession(#suite "." #name); \
    return;                                \
  }

// Standard input a pipe that delivers the table over about 1.5 s, standard
// error the console: the line is drawn at the foot of the console and drawn
// again over itself, never on a line of its own, then cleared.
TEST_F(ConsoleTest, ProgressLineRedrawnInPlaceAndCleared) {
  IN_CONSOLE_SESSION(ConsoleTest, ProgressLineRedrawnInPlaceAndCleared);
  for (const char* quiet : {"", "--quiet"}) {
    SCOPED_TRACE(quiet);
    HANDLE read = nullptr, write = nullptr;
    MakePipe(read, write);
    // One job draws after every read: the pipe's bursts come 0.3 s apart.
    std::vector<std::string> args = {"--jobs", "1"};
    if (*quiet != 0) args.push_back(quiet);
    const std::string outPath = TempPath("progress-out.csv");
    const HANDLE tool = Start(args, read, outPath);
    CloseHandle(read);
    ASSERT_NE(tool, nullptr);
    std::string rows;
    for (int i = 0; i < 2000; ++i) rows += "1000,0.013,0.5,200\n";
    DWORD written = 0;
    WriteFile(write, "L,n,D,Q\n", 8, &written, nullptr);
    std::vector<std::wstring> shown;
    bool elsewhere = false;
    for (int burst = 0; burst < 6; ++burst) {
      WriteFile(write, rows.data(), static_cast<DWORD>(rows.size()), &written, nullptr);
      for (int look = 0; look < 15; ++look) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (const std::wstring row = Row(0); !row.empty() && (shown.empty() || shown.back() != row))
          shown.push_back(row);
        elsewhere = elsewhere || !Row(1).empty() || Cursor().Y != 0;
      }
    }
    CloseHandle(write);
    EXPECT_EQ(Wait(tool, 60), 0u);
    EXPECT_EQ(ReadFile(outPath).size(), 10u + 6 * 2000 * 35) << "the table itself is unchanged";
    EXPECT_EQ(Row(0), L"") << "cleared at the end";
    EXPECT_EQ(Cursor().X, 0);
    EXPECT_FALSE(elsewhere) << "the line moved off the first row";
    if (*quiet != 0) {
      EXPECT_TRUE(shown.empty());
      continue;
    }
    ASSERT_GE(shown.size(), 2u) << "drawn, then drawn again";
    for (const std::wstring& row : shown) {
      EXPECT_EQ(row.rfind(L"korvale-batch: ", 0), 0u);
      EXPECT_NE(row.find(L" rows, "), std::wstring::npos);
      EXPECT_EQ(row.find(L'%'), std::wstring::npos) << "a pipe has no size";
    }
  }
}

// The console's code page is not UTF-8, yet a diagnostic naming 管网.csv and
// a table on the console show their Chinese letters.
TEST_F(ConsoleTest, UnicodeShowsAsTextWhateverTheCodePage) {
  IN_CONSOLE_SESSION(ConsoleTest, UnicodeShowsAsTextWhateverTheCodePage);
  EXPECT_NE(GetConsoleOutputCP(), static_cast<UINT>(CP_UTF8));
  const HANDLE missing = Start({"管网-missing.csv"}, nullptr, TempPath("unused.csv"));
  ASSERT_NE(missing, nullptr);
  EXPECT_EQ(Wait(missing, 30), 2u);
  EXPECT_EQ(Row(0), Wide("korvale-batch: cannot open '管网-missing.csv': No such file or directory"));

  const std::string table = TempPath("管网.csv");
  WriteFile(table, "section,L,n,D,Q\n管网,1000,0.013,0.5,200\n");
  const HANDLE shown = Start({table}, nullptr, "");
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(Wait(shown, 30), 0u);
  EXPECT_EQ(Row(1), L"section,L,n,D,Q,h");
  EXPECT_EQ(Row(2), Wide("管网,1000,0.013,0.5,200,2.9073952879879"));
}

// Keys as the console delivers them, each pressed and let go.
void Type(HANDLE console, const std::wstring& text) {
  std::vector<INPUT_RECORD> keys;
  for (const wchar_t c : text) {
    for (const BOOL down : {TRUE, FALSE}) {
      INPUT_RECORD key{};
      key.EventType = KEY_EVENT;
      key.Event.KeyEvent.bKeyDown = down;
      key.Event.KeyEvent.wRepeatCount = 1;
      key.Event.KeyEvent.wVirtualKeyCode = c == L'\r' ? VK_RETURN : 0;
      key.Event.KeyEvent.uChar.UnicodeChar = c;
      keys.push_back(key);
    }
  }
  DWORD written = 0;
  WriteConsoleInputW(console, keys.data(), static_cast<DWORD>(keys.size()), &written);
}

// A table typed into the console, ended by Ctrl+Z, is read as the UTF-8 of
// what was typed; the console's CRLF line ends are records' ends.
TEST_F(ConsoleTest, TableTypedIntoTheConsoleUntilCtrlZ) {
  IN_CONSOLE_SESSION(ConsoleTest, TableTypedIntoTheConsoleUntilCtrlZ);
  const std::string outPath = TempPath("typed.csv");
  const HANDLE tool = Start({"--quiet"}, in_, outPath);
  ASSERT_NE(tool, nullptr);
  Type(in_, Wide("section,L,n,D,Q\r管网 🚰,1000,0.013,0.5,200\r\x1A\r"));
  EXPECT_EQ(Wait(tool, 30), 0u);
  EXPECT_EQ(ReadFile(outPath), "section,L,n,D,Q,h\n管网 🚰,1000,0.013,0.5,200,2.9073952879879\n");
}

// Ctrl+C ends the run at once, reading or computing, with the status Windows
// gives a program ended by it.
TEST_F(ConsoleTest, CtrlCEndsTheRunAtOnce) {
  IN_CONSOLE_SESSION(ConsoleTest, CtrlCEndsTheRunAtOnce);
  for (const bool busy : {false, true}) {
    SCOPED_TRACE(busy ? "computing" : "waiting for input");
    HANDLE read = nullptr, write = nullptr;
    MakePipe(read, write);
    const HANDLE tool = Start({"--jobs", "4", "--quiet"}, read, TempPath("interrupted.csv"));
    CloseHandle(read);
    ASSERT_NE(tool, nullptr);
    std::atomic<bool> stop = false;
    std::thread feeder([&] {
      std::string rows = "L,n,D,Q\n";
      DWORD written = 0;
      if (!busy) return;
      for (int i = 0; i < 20000; ++i) rows += "1000,0.013,0.5,200\n";
      WriteFile(write, "L,n,D,Q\n", 8, &written, nullptr);
      while (!stop && WriteFile(write, rows.data() + 8, static_cast<DWORD>(rows.size() - 8), &written, nullptr)) {}
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    ASSERT_EQ(WaitForSingleObject(tool, 0), static_cast<DWORD>(WAIT_TIMEOUT)) << "ended before Ctrl+C";
    ASSERT_TRUE(GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0));
    EXPECT_EQ(Wait(tool, 10), static_cast<DWORD>(STATUS_CONTROL_C_EXIT));
    stop = true;
    CloseHandle(write);
    feeder.join();
  }
}

}  // namespace
