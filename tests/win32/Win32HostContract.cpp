// The window contract (tests/platform) on real Win32 windows: the dialog
// manager's windows from the exe's templates, driven by keys and clicks
// through the system's input queue.
#include "tests/platform/HostContract.h"
#include "tests/win32/Win32User.h"

#include "platform/CDialog.h"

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

  void Type(int id, std::string_view utf8) override { TypeInto(m_window, id, Utf16(utf8)); }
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
    SendMessageW(list, LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE);
    RECT rect{};
    rect.left = LVIR_LABEL;
    ASSERT_TRUE(SendMessageW(list, LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&rect)))
        << "no row " << row;
    POINT middle{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    ClientToScreen(list, &middle);
    ::Click(middle);
  }
  void PressDown() override { PressKey(VK_DOWN); }
  std::vector<std::vector<std::string>> ListShown(int id) override {
    HWND list = Control(id);
    if (list == nullptr) return {};
    const auto header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
    const int columns = header != nullptr ? static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0)) : 0;
    const int rows = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
    std::vector<std::vector<std::string>> shown(1);
    for (int c = 0; c < columns; ++c) {
      wchar_t text[256] = {};
      LVCOLUMNW column{};
      column.mask = LVCF_TEXT;
      column.pszText = text;
      column.cchTextMax = 256;
      SendMessageW(list, LVM_GETCOLUMNW, static_cast<WPARAM>(c), reinterpret_cast<LPARAM>(&column));
      shown[0].push_back(Utf8(text));
    }
    for (int r = 0; r < rows; ++r) {
      shown.emplace_back();
      for (int c = 0; c < columns; ++c) {
        wchar_t text[256] = {};
        LVITEMW item{};
        item.iSubItem = c;
        item.pszText = text;
        item.cchTextMax = 256;
        SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(r), reinterpret_cast<LPARAM>(&item));
        shown.back().push_back(Utf8(text));
      }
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
    // A watch of this call: a dialog that never runs must not leave it to fire in a later run.
    Watch start([&dialog]() -> HWND {
                  Win32DialogHost* host = RunningHostOf(dialog);
                  return host != nullptr ? host->Handle() : nullptr;
                },
                [&dialog, &inside](HWND) {
                  auto* host = dynamic_cast<Win32DialogHost*>(dialog.GetHost());
                  ProcessWaitingMessages();
                  Win32UserWindow window(dialog, *host);
                  inside(window);
                  // A window left open is broken off: its loop ends without a result.
                  if (dialog.GetHost() == host && host->IsRunning()) host->BreakOff();
                });
    return dialog.DoModal();
  }
};

}  // namespace

void InstallWin32HostDriver() {
  static Win32HostDriver driver;
  SetHostDriver(&driver);
}
