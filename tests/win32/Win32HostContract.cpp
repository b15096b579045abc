// The window contract (tests/platform) on real Win32 windows: the dialog
// manager's windows from the exe's templates, driven by keys and clicks
// through the system's input queue.
#include "tests/platform/HostContract.h"
#include "tests/win32/Win32User.h"

#include "base/windows/Utf16.h"
#include "platform/CDialog.h"
#include "platform/CWinApp.h"
#include "platform/Cp936.h"
#include "platform/GridNotices.h"
#include "platform/win32/Win32Grid.h"
#include "platform/win32/Win32Profile.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace {

// A dialog `owner` opened, once up: the thread's innermost run, shown and active.
Win32DialogHost* OpenedOver(HWND owner) {
  Win32DialogHost* run = Win32DialogHost::InnermostRun();
  if (run == nullptr || run->Handle() == owner || GetWindow(run->Handle(), GW_OWNER) != owner) return nullptr;
  return IsWindowVisible(run->Handle()) && GetActiveWindow() == run->Handle() ? run : nullptr;
}

// Reads and answers the message boxes over `window`, and over those boxes,
// while it lives, from a thread timer that every modal loop dispatches. It
// only queues input, so no loop runs inside it.
class BoxesAnswerer {
public:
  using Box = UserWindow::Box;
  using BoxUser = UserWindow::BoxUser;

  BoxesAnswerer(HWND window, const std::function<void(BoxUser&)>& inFirst) : m_window(window), m_inFirst(inFirst) {
    m_timer = SetTimer(nullptr, 0, 10, &Tick);
    All()[m_timer] = this;
  }
  ~BoxesAnswerer() {
    KillTimer(nullptr, m_timer);
    All().erase(m_timer);
  }
  BoxesAnswerer(const BoxesAnswerer&) = delete;
  BoxesAnswerer& operator=(const BoxesAnswerer&) = delete;
  const std::vector<Box>& Seen() const { return m_seen; }

private:
  class QueuedBoxUser final : public BoxUser {
  public:
    void PressF1() override { QueueKey(VK_F1); }
  };

  static std::map<UINT_PTR, BoxesAnswerer*>& All() {
    static std::map<UINT_PTR, BoxesAnswerer*> all;
    return all;
  }
  static void CALLBACK Tick(HWND, UINT, UINT_PTR id, DWORD) {
    const auto it = All().find(id);
    if (it != All().end()) it->second->Look();
  }

  static void Answer(HWND box) {
    if (HWND button = FindWindowExW(box, nullptr, L"Button", nullptr)) QueueClick(button);
  }

  void Look() {
    // The first box, once what was done in it is over: nothing over it any
    // more, and either a box came over it or a second has passed.
    if (m_held != nullptr) {
      const bool boxCame = m_seen.size() > 1;
      if (IsWindow(m_held) && FindMessageBox(m_held) == nullptr && IsWindowEnabled(m_held) &&
          (boxCame || GetTickCount64() - m_heldSince > 1000)) {
        Answer(m_held);
        m_held = nullptr;
      }
    }
    std::vector<HWND> owners{m_window};
    owners.insert(owners.end(), m_boxes.begin(), m_boxes.end());
    for (std::size_t o = 0; o < owners.size(); ++o) {
      if (!IsWindow(owners[o])) continue;
      HWND box = FindMessageBox(owners[o]);
      if (box == nullptr || std::find(m_boxes.begin(), m_boxes.end(), box) != m_boxes.end()) continue;
      const SeenBox read = ReadMessageBox(box);
      m_seen.push_back({read.caption, read.text, static_cast<int>(read.buttons.size()), read.exclamationIcon,
                        static_cast<int>(o) - 1, IsWindowEnabled(m_window) != FALSE,
                        IsWindowEnabled(m_window) != FALSE});
      m_boxes.push_back(box);
      if (m_seen.size() == 1 && m_inFirst) {
        m_held = box;
        m_heldSince = GetTickCount64();
        QueuedBoxUser user;
        m_inFirst(user);
      } else {
        Answer(box);
      }
      return;
    }
  }

  HWND m_window;
  const std::function<void(BoxUser&)>& m_inFirst;
  UINT_PTR m_timer = 0;
  std::vector<Box> m_seen;
  std::vector<HWND> m_boxes;  // each seen box's window, in the same order
  HWND m_held = nullptr;      // the first box, while what is done in it goes on
  ULONGLONG m_heldSince = 0;
};

class Win32UserWindow final : public UserWindow {
public:
  explicit Win32UserWindow(Win32DialogHost& host) : m_window(host.Handle()) {}

  void PressEnter() override { ::PressKey(VK_RETURN); }
  void PressEscape() override { ::PressKey(VK_ESCAPE); }
  void PressAltF4() override { ::PressKey(VK_F4, {VK_MENU}); }
  void ClickCloseBox() override {
    POINT point{};
    ASSERT_TRUE(CloseBoxPoint(m_window, point)) << "the window shows no close box";
    ::Click(point);
  }
  void ChooseFromSystemMenu(unsigned command) override { ::ChooseFromSystemMenu(m_window, command); }
  std::vector<MenuItem> SystemMenuAsShown() override {
    std::vector<MenuItem> shown;
    for (const MenuItemShown& item : MenuItems(GetSystemMenu(m_window, FALSE)))
      shown.push_back({item.text, item.command});
    return shown;
  }

  void Type(int id, std::string_view utf8) override { TypeInto(m_window, id, Utf8ToUtf16(utf8)); }
  void Click(int id) override {
    HWND control = Control(id);
    ASSERT_NE(control, nullptr) << "no control " << id;
    ::Click(control);
  }
  void Focus(int id) override {
    HWND control = Control(id);
    ASSERT_NE(control, nullptr) << "no control " << id;
    EXPECT_TRUE(TabTo(m_window, control)) << "Tab never reached control " << id;
  }
  std::string Shown(int id) override { return ShownText(Control(id)); }
  int FocusId() override { return FocusedControlId(m_window); }

  void FocusOn(int id) override { Focus(id); }
  void ClickRow(int id, int row) override {
    HWND list = Control(id);
    ASSERT_NE(list, nullptr) << "no list " << id;
    ::Click(ListRowPoint(list, row));
  }
  void PressDown() override { ::PressKey(VK_DOWN); }
  void PressUp() override { ::PressKey(VK_UP); }
  void PressF4() override { ::PressKey(VK_F4); }
  void PressAltDown() override { ::PressKey(VK_DOWN, {VK_MENU}); }
  // A letter's or digit's key, as typed without Shift.
  void TypeCharacter(char c) override {
    const SHORT key = VkKeyScanW(static_cast<wchar_t>(c));
    ASSERT_NE(key, -1) << "no key types " << c;
    ::PressKey(static_cast<WORD>(key & 0xFF));
  }
  bool IsDroppedDown(int id) override {
    HWND box = Control(id);
    return box != nullptr && SendMessageW(box, CB_GETDROPPEDSTATE, 0, 0) != FALSE;
  }
  std::vector<std::vector<std::string>> ListShown(int id) override {
    HWND list = Control(id);
    if (list == nullptr) return {};
    const auto header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
    const int columns = header != nullptr ? static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0)) : 0;
    const int rows = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
    std::vector<std::vector<std::string>> shown(1);
    for (int c = 0; c < columns; ++c) shown[0].push_back(ListHeading(list, c));
    for (int r = 0; r < rows; ++r) {
      shown.emplace_back();
      for (int c = 0; c < columns; ++c) shown.back().push_back(ListCell(list, r, c));
    }
    return shown;
  }
  int SelectedRow(int id) override {
    HWND list = Control(id);
    if (list == nullptr) return -1;
    return static_cast<int>(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
  }
  bool WaitFor(const std::function<bool()>& done) override { return WaitUntil(done); }
  COLORREF ColourAt(int id, int x, int y) override {
    HWND control = Control(id);
    if (control == nullptr) return CLR_INVALID;
    HDC dc = GetDC(control);
    const COLORREF colour = GetPixel(dc, x, y);
    ReleaseDC(control, dc);
    return colour;
  }

  void ClickCell(int id, int row, int column, bool shift) override {
    HWND grid = Control(id);
    Win32Grid* cells = Win32Grid::FromHandle(grid);
    ASSERT_NE(cells, nullptr) << "no grid " << id;
    const RECT cell = cells->CellRect(row, column);
    POINT at{(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
    ClientToScreen(grid, &at);
    if (shift) {
      INPUT down{};
      down.type = INPUT_KEYBOARD;
      down.ki.wVk = VK_SHIFT;
      SendInput(1, &down, sizeof down);
    }
    ::Click(at);
    if (shift) {
      INPUT up{};
      up.type = INPUT_KEYBOARD;
      up.ki.wVk = VK_SHIFT;
      up.ki.dwFlags = KEYEVENTF_KEYUP;
      SendInput(1, &up, sizeof up);
      ProcessWaitingMessages();
    }
  }
  void DoubleClickCell(int id, int row, int column) override {
    HWND grid = Control(id);
    Win32Grid* cells = Win32Grid::FromHandle(grid);
    ASSERT_NE(cells, nullptr) << "no grid " << id;
    const RECT cell = cells->CellRect(row, column);
    POINT at{(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
    ClientToScreen(grid, &at);
    QueueClick(at);
    ::Click(at);
  }
  void PressKey(unsigned key, unsigned modifiers) override {
    std::vector<WORD> held;
    if ((modifiers & kGridShift) != 0) held.push_back(VK_SHIFT);
    if ((modifiers & kGridControl) != 0) held.push_back(VK_CONTROL);
    if ((modifiers & kGridAlt) != 0) held.push_back(VK_MENU);
    const auto k = static_cast<WORD>(key);
    switch (held.size()) {
      case 0: ::PressKey(k); break;
      case 1: ::PressKey(k, {held[0]}); break;
      default: ::PressKey(k, {held[0], held[1]}); break;
    }
  }
  void TypeText(std::string_view utf8) override { ::TypeText(Utf8ToUtf16(utf8)); }
  std::vector<std::vector<std::string>> GridShown(int id) override {
    Win32Grid* grid = Win32Grid::FromHandle(Control(id));
    if (grid == nullptr) return {};
    const GridCells& cells = grid->Cells();
    std::vector<std::vector<std::string>> shown(1);
    for (const GridCells::Column& column : cells.Columns()) shown[0].push_back(Cp936ToUtf8(column.heading));
    for (int r = 0; r < cells.RowCount(); ++r) {
      shown.emplace_back();
      for (std::size_t c = 0; c < cells.Columns().size(); ++c)
        shown.back().push_back(Cp936ToUtf8(cells.Text(r, static_cast<int>(c))));
    }
    return shown;
  }
  std::vector<std::string> EditorChoices(int id) override {
    std::vector<std::string> shown;
    Win32Grid* grid = Win32Grid::FromHandle(Control(id));
    if (grid == nullptr || grid->EditorCombo() == nullptr) return shown;
    const auto count = static_cast<int>(SendMessageW(grid->EditorCombo(), CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
      std::wstring text(
          static_cast<std::size_t>(SendMessageW(grid->EditorCombo(), CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0)) + 1,
          L'\0');
      SendMessageW(grid->EditorCombo(), CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text.data()));
      text.resize(text.size() - 1);
      shown.push_back(Utf16ToUtf8(text));
    }
    return shown;
  }
  std::string EditorShown(int id) override {
    Win32Grid* grid = Win32Grid::FromHandle(Control(id));
    if (grid == nullptr) return "(no grid)";
    return grid->Editor() != nullptr && IsWindowVisible(grid->Editor()) ? ShownText(grid->Editor()) : "(no editor)";
  }

  std::optional<CRect> FrameOnScreen() override {
    RECT frame{};
    GetWindowRect(m_window, &frame);
    return CRect{frame.left, frame.top, frame.right, frame.bottom};
  }

  void PressF1() override { ::PressKey(VK_F1); }
  void PressSpace() override { ::PressKey(VK_SPACE); }
  bool WholeTextSelected(int id) override {
    HWND edit = Control(id);
    if (edit == nullptr) return false;
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return start == 0 && end == static_cast<DWORD>(GetWindowTextLengthW(edit));
  }
  std::string Title() override { return ShownText(m_window); }
  std::vector<std::string> TextsShown() override {
    // The dialog manager makes the controls in the template's order.
    std::vector<std::string> texts;
    for (HWND child = GetWindow(m_window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
      texts.push_back(ShownText(child));
    return texts;
  }

  std::vector<Box> AnswerBoxes(const std::function<void()>& act,
                               const std::function<void(BoxUser&)>& inFirst) override {
    const BoxesAnswerer answerer(m_window, inFirst);
    act();
    return answerer.Seen();
  }

  bool InDialogItOpens(const std::function<void()>& act, const std::function<void(UserWindow&)>& inside) override {
    const Watch opened(
        [this]() -> HWND {
          Win32DialogHost* run = OpenedOver(m_window);
          return run != nullptr ? run->Handle() : nullptr;
        },
        [&](HWND) {
          Win32DialogHost* run = Win32DialogHost::InnermostRun();
          ProcessWaitingMessages();
          Win32UserWindow window(*run);
          inside(window);
          // A window left open is broken off.
          if (Win32DialogHost::InnermostRun() == run && run->IsRunning()) run->BreakOff();
        });
    act();
    ProcessWaitingMessages();
    return opened.Fired();
  }

private:
  HWND Control(int id) const { return ::GetDlgItem(m_window, id); }

  HWND m_window;
};

class Win32HostDriver final : public HostDriver {
public:
  int Run(CDialog& dialog, const std::function<void(UserWindow&)>& inside) override {
    return RunDialog(dialog, [&](Win32DialogHost& host) {
      Win32UserWindow window(host);
      inside(window);
    });
  }

  // The system's own engine (WinHelpW): what it was asked cannot be read back.
  std::optional<std::vector<HelpRequest>> HelpAsked() override { return std::nullopt; }
};

// The profile's values where the registry's editors and other programs find them.
TEST(Win32Profile, ValuesLieUnderTheRegistryKeyAndTheApplicationsName) {
  CWinApp& app = *AfxGetApp();
  ASSERT_TRUE(app.WriteProfileString("Sizing", "Series", Utf8ToCp936("PE100 SDR17 管").c_str()));
  ASSERT_TRUE(app.WriteProfileInt("Sizing", "Count", 12));
  const std::wstring key = L"Software\\KorvaleTest\\" + Cp936ToUtf16(app.m_pszAppName) + L"\\Sizing";
  wchar_t text[64] = {};
  DWORD size = sizeof text;
  ASSERT_EQ(RegGetValueW(HKEY_CURRENT_USER, key.c_str(), L"Series", RRF_RT_REG_SZ, nullptr, text, &size),
            ERROR_SUCCESS);
  EXPECT_EQ(std::wstring(text), L"PE100 SDR17 \u7ba1");
  DWORD number = 0;
  size = sizeof number;
  ASSERT_EQ(RegGetValueW(HKEY_CURRENT_USER, key.c_str(), L"Count", RRF_RT_REG_DWORD, nullptr, &number, &size),
            ERROR_SUCCESS);
  EXPECT_EQ(number, 12u);
  // A value of another type is no text.
  EXPECT_EQ(app.GetProfileString("Sizing", "Count", "none"), "none");
}

// Without a registry key the profile is the initialisation file the profile name names.
TEST(Win32Profile, WithoutARegistryKeyAnInitialisationFileHoldsIt) {
  wchar_t folder[MAX_PATH] = {};
  ASSERT_GT(GetTempPathW(MAX_PATH, folder), 0u);
  const std::wstring file = std::wstring(folder) + L"korvale-profile-test.ini";
  DeleteFileW(file.c_str());
  const std::string name = Utf16ToUtf8(file);
  const ProfileOwner owner{"", name, "korvale"};
  Win32Profile profile;
  EXPECT_EQ(profile.ReadString(owner, "Sizing", "Series"), std::nullopt);
  ASSERT_TRUE(profile.WriteString(owner, "Sizing", "Series", Utf8ToCp936("PE100 SDR17 管")));
  ASSERT_TRUE(profile.WriteString(owner, "Sizing", "Empty", ""));
  ASSERT_TRUE(profile.WriteInt(owner, "Sizing", "Count", -12));
  EXPECT_EQ(profile.ReadString(owner, "Sizing", "Series"), Utf8ToCp936("PE100 SDR17 管"));
  EXPECT_EQ(profile.ReadString(owner, "Sizing", "Empty"), "");
  EXPECT_EQ(profile.ReadInt(owner, "Sizing", "Count"), -12);
  ASSERT_TRUE(profile.WriteString(owner, "Sizing", "Series", std::nullopt));
  EXPECT_EQ(profile.ReadString(owner, "Sizing", "Series"), std::nullopt);
  // Where other programs read it.
  wchar_t count[16] = {};
  GetPrivateProfileStringW(L"Sizing", L"Count", L"", count, 16, file.c_str());
  EXPECT_EQ(std::wstring(count), L"-12");
  DeleteFileW(file.c_str());
}

}  // namespace

void InstallWin32HostDriver() {
  static Win32HostDriver driver;
  SetHostDriver(&driver);
}
