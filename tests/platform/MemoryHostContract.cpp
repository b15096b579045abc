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

#include <map>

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
    for (const CMenuItems::Item& item : m_host.SystemMenu().Items())
      if ((item.flags & MF_SEPARATOR) == 0 && item.id == command) {
        m_host.SysCommand(command);
        return;
      }
    ADD_FAILURE() << "the system menu has no item 0x" << std::hex << command;
  }
  std::vector<MenuItem> SystemMenuAsShown() override {
    std::vector<MenuItem> shown;
    for (const CMenuItems::Item& item : m_host.SystemMenu().Items())
      shown.push_back((item.flags & MF_SEPARATOR) != 0 ? MenuItem{"-", 0} : MenuItem{Cp936ToUtf8(item.text), item.id});
    return shown;
  }

  void Type(int id, std::string_view utf8) override { m_host.Type(id, Utf8ToCp936(utf8)); }
  void Click(int id) override { m_host.Click(id); }
  void Focus(int id) override { m_host.SetFocus(m_host.FindControl(id)); }
  std::string Shown(int id) override { return Cp936ToUtf8(m_host.Text(id)); }
  int FocusId() override { return m_host.FocusId(); }

  void FocusOn(int id) override { m_host.Focus(id); }
  void ClickRow(int id, int row) override { m_host.ClickRow(id, row); }
  void PressDown() override { m_host.PressDown(); }
  void PressUp() override { m_host.PressUp(); }
  void PressF4() override { m_host.PressF4(); }
  void PressAltDown() override { m_host.PressAltDown(); }
  void TypeCharacter(char c) override { m_host.TypeCharacter(c); }
  bool IsDroppedDown(int id) override {
    const MemoryControlHost::Control* box = m_host.FindById(id);
    return box != nullptr && box->droppedDown;
  }
  std::vector<std::vector<std::string>> ListShown(int id) override {
    const MemoryControlHost::Control* list = m_host.FindById(id);
    if (list == nullptr) return {};
    std::vector<std::vector<std::string>> shown(1);
    for (const MemoryControlHost::Column& column : list->columns) shown[0].push_back(Cp936ToUtf8(column.heading));
    for (const std::vector<std::string>& row : list->rows) {
      shown.emplace_back();
      for (const std::string& text : row) shown.back().push_back(Cp936ToUtf8(text));
    }
    return shown;
  }
  // Painting in memory happens here: every drawing asked to repaint since the last time is drawn.
  bool WaitFor(const std::function<bool()>& done) override {
    for (const MemoryControlHost::Control& control : m_host.Controls()) {
      if (control.kind != ControlKind::Drawing) continue;
      int& painted = m_paintedAt[control.id];
      if (control.invalidateCount == painted) continue;
      painted = control.invalidateCount;
      m_host.PaintControl(control.id);
    }
    return done();
  }
  COLORREF ColourAt(int, int x, int y) override {
    // The last fill over the point, of the picture drawn last.
    COLORREF colour = kNothingDrawn;
    for (const MemoryControlHost::Shape& shape : m_host.Drawn())
      if (shape.kind == MemoryControlHost::Shape::Kind::Fill && shape.rect.left <= x && x < shape.rect.right &&
          shape.rect.top <= y && y < shape.rect.bottom)
        colour = shape.colour;
    return colour;
  }

private:
  static constexpr COLORREF kNothingDrawn = 0xFFFFFFFF;

  MemoryControlHost& m_host;
  std::map<int, int> m_paintedAt;  // each drawing's invalidate count when last painted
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
