// The window contract on the in-memory windows: the user's actions are the
// messages the real window reports for them.
#include "tests/platform/HostContract.h"
#include "tests/platform/TestApp.h"

#include "platform/CMenu.h"
#include "platform/CWinApp.h"
#include "platform/Cp936.h"
#include "platform/Messages.h"
#include "platform/memory/MemoryControlHost.h"
#include "platform/memory/MemoryModalWindows.h"
#include "platform/memory/MemoryWindowSystem.h"
#include "res/ProgramResources.h"

#include <gtest/gtest.h>

namespace {

class MemoryUserWindow final : public UserWindow {
public:
  explicit MemoryUserWindow(MemoryControlHost& host) : m_host(host) {}

  void PressEnter() override { m_host.PressEnter(); }
  void PressEscape() override { m_host.PressEscape(); }
  // The close box, Alt+F4 and the menu's Close all reach a window as SC_CLOSE.
  void PressAltF4() override { m_host.SysCommand(SC_CLOSE); }
  void ClickCloseBox() override { m_host.SysCommand(SC_CLOSE); }
  void ChooseFromSystemMenu(unsigned command) override {
    for (const CMenu::Item& item : m_host.SystemMenu().Items())
      if ((item.flags & MF_SEPARATOR) == 0 && item.id == command) {
        m_host.SysCommand(command);
        return;
      }
    ADD_FAILURE() << "the system menu has no item 0x" << std::hex << command;
  }
  std::vector<std::string> SystemMenuAsShown() override {
    std::vector<std::string> shown;
    for (const CMenu::Item& item : m_host.SystemMenu().Items())
      shown.push_back((item.flags & MF_SEPARATOR) != 0 ? "-" : Cp936ToUtf8(item.text));
    return shown;
  }

  void Type(int id, std::string_view utf8) override { m_host.Type(id, Utf8ToCp936(utf8)); }
  void Click(int id) override { m_host.Click(id); }
  void Focus(int id) override { m_host.SetFocus(m_host.FindControl(id)); }
  std::string Shown(int id) override { return Cp936ToUtf8(m_host.Text(id)); }
  int FocusId() override { return m_host.FocusId(); }

private:
  MemoryControlHost& m_host;
};

class MemoryHostDriver final : public HostDriver {
public:
  int Run(CDialog& dialog, const std::function<void(UserWindow&)>& inside) override {
    // Runs nested in another Run put theirs back when they end.
    const ModalRun outer = SetModalRun([&](CDialog& running, MemoryControlHost& host) {
      EXPECT_EQ(&running, &dialog);
      MemoryUserWindow window(host);
      inside(window);
    });
    const int result = dialog.DoModal();
    SetModalRun(outer);
    return result;
  }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  TestApp app("Korvale", "Korvale.HLP");
  AfxSetResourceSet(&ProgramResources());
  const MemoryWindowSystem desktop;
  const MemoryModalWindows modalWindows;
  MemoryHostDriver driver;
  SetHostDriver(&driver);
  return RUN_ALL_TESTS();
}
