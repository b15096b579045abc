// The window contract (tests/platform) on real Win32 windows: the dialog
// manager's windows from the exe's templates, driven by keys and clicks
// through the system's input queue.
#include "tests/platform/HostContract.h"
#include "tests/win32/Win32User.h"

#include "platform/CDialog.h"
#include "platform/CWinApp.h"
#include "platform/Cp936.h"
#include "platform/win32/Win32Profile.h"
#include "base/windows/Utf16.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace {

class Win32UserWindow final : public UserWindow {
public:
  Win32UserWindow(CDialog& dialog, Win32DialogHost& host) : m_dialog(dialog), m_window(host.Handle()) {}

  void PressEnter() override { PressKey(VK_RETURN); }
  void PressEscape() override { PressKey(VK_ESCAPE); }
  void PressAltF4() override { PressKey(VK_F4, {VK_MENU}); }
  void ClickCloseBox() override {
    POINT point{};
    ASSERT_TRUE(CloseBoxPoint(m_window, point)) << "the window shows no close box";
    ::Click(point);
  }
  void ChooseFromSystemMenu(unsigned command) override { ::ChooseFromSystemMenu(m_window, command); }
  std::vector<MenuItem> SystemMenuAsShown() override {
    std::vector<MenuItem> shown;
    for (const MenuItemShown& item : MenuItems(GetSystemMenu(m_window, FALSE))) shown.push_back({item.text, item.command});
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
  void PressDown() override { PressKey(VK_DOWN); }
  void PressUp() override { PressKey(VK_UP); }
  void PressF4() override { PressKey(VK_F4); }
  void PressAltDown() override { PressKey(VK_DOWN, {VK_MENU}); }
  // A letter's or digit's key, as typed without Shift.
  void TypeCharacter(char c) override {
    const SHORT key = VkKeyScanW(static_cast<wchar_t>(c));
    ASSERT_NE(key, -1) << "no key types " << c;
    PressKey(static_cast<WORD>(key & 0xFF));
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
  bool WaitFor(const std::function<bool()>& done) override { return WaitUntil(done); }
  COLORREF ColourAt(int id, int x, int y) override {
    HWND control = Control(id);
    if (control == nullptr) return CLR_INVALID;
    HDC dc = GetDC(control);
    const COLORREF colour = GetPixel(dc, x, y);
    ReleaseDC(control, dc);
    return colour;
  }

private:
  HWND Control(int id) const { return m_dialog.GetDlgItem(id); }

  CDialog& m_dialog;
  HWND m_window;
};

class Win32HostDriver final : public HostDriver {
public:
  int Run(CDialog& dialog, const std::function<void(UserWindow&)>& inside) override {
    return RunDialog(dialog, [&](Win32DialogHost& host) {
      Win32UserWindow window(dialog, host);
      inside(window);
    });
  }
};

// The profile's values where the registry's editors and other programs find them.
TEST(Win32Profile, ValuesLieUnderTheRegistryKeyAndTheApplicationsName) {
  CWinApp& app = *AfxGetApp();
  ASSERT_TRUE(app.WriteProfileString("Sizing", "Series", Utf8ToCp936("PE100 SDR17 管").c_str()));
  ASSERT_TRUE(app.WriteProfileInt("Sizing", "Count", 12));
  const std::wstring key = L"Software\\KorvaleTest\\" + Cp936ToUtf16(app.m_pszAppName) + L"\\Sizing";
  wchar_t text[64] = {};
  DWORD size = sizeof text;
  ASSERT_EQ(RegGetValueW(HKEY_CURRENT_USER, key.c_str(), L"Series", RRF_RT_REG_SZ, nullptr, text, &size), ERROR_SUCCESS);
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
