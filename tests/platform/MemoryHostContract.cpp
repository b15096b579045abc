// The window contract on the in-memory windows: the user's actions are the
// messages the real window reports for them.
#include "tests/platform/HostContract.h"
#include "tests/platform/TestApp.h"

#include "platform/CMenu.h"
#include "platform/CWinApp.h"
#include "platform/CommandIds.h"
#include "platform/Cp936.h"
#include "platform/GridCells.h"
#include "platform/MessageBoxButtons.h"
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
  MemoryUserWindow(MemoryControlHost& host, MemoryWindowSystem& desktop) : m_host(host), m_desktop(desktop) {}

  void PressEnter() override { m_host.PressEnter(); }
  void PressEscape() override { m_host.PressEscape(); }
  // The close box, Alt+F4 and the menu's Close all reach a window as SC_CLOSE.
  void PressAltF4() override { m_host.SysCommand(SC_CLOSE); }
  void ClickCloseBox() override { m_host.SysCommand(SC_CLOSE); }
  // Goes through the menu's items instead of sending the command straight away, so a command that
  // is not on offer fails the test and does not reach the window.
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
  int SelectedRow(int id) override {
    const MemoryControlHost::Control* list = m_host.FindById(id);
    return list != nullptr ? list->selectedRow : -1;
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

  void ClickCell(int id, int row, int column, bool shift) override { m_host.ClickCell(id, {row, column}, shift); }
  void DoubleClickCell(int id, int row, int column) override { m_host.DoubleClickCell(id, {row, column}); }
  void PressKey(unsigned key, unsigned modifiers) override { m_host.PressKey(key, modifiers); }
  void TypeText(std::string_view utf8) override {
    // One character at a time, as keys give them.
    const std::string text = Utf8ToCp936(utf8);
    for (std::size_t i = 0; i < text.size();) {
      const std::size_t length = static_cast<unsigned char>(text[i]) >= 0x80 ? 2 : 1;
      m_host.TypeText(std::string_view(text).substr(i, length));
      i += length;
    }
  }
  std::vector<std::vector<std::string>> GridShown(int id) override {
    const GridCells* cells = m_host.GridCellsOf(id);
    if (cells == nullptr) return {};
    std::vector<std::vector<std::string>> shown(1);
    for (const GridCells::Column& column : cells->Columns()) shown[0].push_back(Cp936ToUtf8(column.heading));
    const int rows = cells->RowCount();
    for (int r = 0; r < rows; ++r) {
      shown.emplace_back();
      for (std::size_t c = 0; c < cells->Columns().size(); ++c)
        shown.back().push_back(Cp936ToUtf8(cells->Text(r, static_cast<int>(c))));
    }
    return shown;
  }
  std::vector<std::string> EditorChoices(int id) override {
    std::vector<std::string> shown;
    for (const std::string& choice : m_host.EditorChoices(id)) shown.push_back(Cp936ToUtf8(choice));
    return shown;
  }
  std::string EditorShown(int id) override {
    const std::string* editor = m_host.EditorText(id);
    return editor != nullptr ? Cp936ToUtf8(*editor) : std::string("(no editor)");
  }

  std::optional<CRect> FrameOnScreen() override { return std::nullopt; }

  void PressF1() override { m_host.PressF1(); }
  // The system presses the focused button; memory has no system, so the driver clicks it.
  void PressSpace() override {
    const MemoryControlHost::Control* focus = m_host.FindById(m_host.FocusId());
    if (focus != nullptr && focus->kind == ControlKind::Button) m_host.Click(focus->id);
  }
  bool WholeTextSelected(int id) override { return m_host.WholeTextSelected(id) || m_host.Text(id).empty(); }
  // A window in memory shows its template's caption.
  std::string Title() override {
    const CDialog* dialog = m_host.Dialog();
    const DialogTemplate* tmpl = dialog != nullptr ? FindDialogTemplate(dialog->TemplateId()) : nullptr;
    return tmpl != nullptr ? std::string(tmpl->caption) : std::string();
  }
  std::vector<std::string> TextsShown() override {
    std::vector<std::string> texts;
    for (const MemoryControlHost::Control& control : m_host.Controls()) texts.push_back(Cp936ToUtf8(control.text));
    return texts;
  }

  std::vector<Box> AnswerBoxes(const std::function<void()>& act,
                               const std::function<void(BoxUser&)>& inFirst) override {
    // A box in memory shows for as long as the desktop's callback runs; the
    // button it returns is the desktop's (OK), as Enter's.
    std::vector<Box> seen;
    std::vector<HWND> handles;
    const auto outer = m_desktop.whileBoxShows;
    m_desktop.whileBoxShows = [&](const MemoryWindowSystem::Box& shown) {
      // A system's box is modal to its owner; memory has no system to hold
      // the window back meanwhile, so the driver does.
      const bool enabled = m_host.IsEnabled();  // as the framework left it
      const bool ownerIsWindow = shown.owner == m_host.Handle() && enabled;
      if (ownerIsWindow) m_host.Enable(false);
      Box box{Cp936ToUtf8(shown.caption),
              Cp936ToUtf8(shown.text),
              static_cast<int>(MessageBoxResults(shown.style).size()),
              (shown.style & MB_ICONMASK) == MB_ICONEXCLAMATION,
              -1,
              m_host.IsEnabled(),
              enabled};
      for (std::size_t i = 0; i < handles.size(); ++i)
        if (handles[i] == shown.owner) box.over = static_cast<int>(i);
      if (shown.owner != m_host.Handle() && box.over < 0) ADD_FAILURE() << "a box over neither the window nor a box";
      seen.push_back(box);
      handles.push_back(shown.handle);
      if (seen.size() == 1 && inFirst) {
        MemoryBoxUser user;
        inFirst(user);
      }
      if (ownerIsWindow) m_host.Enable(true);
    };
    act();
    m_desktop.whileBoxShows = outer;
    return seen;
  }

  bool InDialogItOpens(const std::function<void()>& act, const std::function<void(UserWindow&)>& inside) override {
    bool opened = false;
    const ModalRun outer = SetModalRun([&](CDialog&, MemoryControlHost& host) {
      opened = true;
      SetModalRun(outer);  // dialogs it opens in turn are no longer this one
      MemoryUserWindow window(host, m_desktop);
      inside(window);
    });
    act();
    SetModalRun(outer);
    return opened;
  }

private:
  // F1 in a box asks the application's main window for help, as a real box does.
  class MemoryBoxUser final : public BoxUser {
  public:
    void PressF1() override {
      if (CWnd* main = AfxGetApp()->m_pMainWnd) main->SendMessage(WM_COMMAND, ID_HELP);
    }
  };

  // Its top byte is set, which RGB() leaves at 0, so it equals no colour a test can expect.
  static constexpr COLORREF kNothingDrawn = 0xFFFFFFFF;

  MemoryControlHost& m_host;
  MemoryWindowSystem& m_desktop;
  std::map<int, int> m_paintedAt;  // each drawing's invalidate count when last painted
};

class MemoryHostDriver final : public HostDriver {
public:
  // Help never starts on `desktop`, as on the real windows' test programs.
  explicit MemoryHostDriver(MemoryWindowSystem& desktop) : m_desktop(desktop) { m_desktop.helpStarts = false; }

  int Run(CDialog& dialog, const std::function<void(UserWindow&)>& inside) override {
    if (m_depth == 0) m_desktop.helpCalls.clear();
    ++m_depth;
    // Runs nested in another Run put theirs back when they end.
    const ModalRun outer = SetModalRun([&](CDialog& running, MemoryControlHost& host) {
      EXPECT_EQ(&running, &dialog);
      SetModalRun(outer);  // dialogs it opens in turn are no longer this one
      MemoryUserWindow window(host, m_desktop);
      inside(window);
    });
    const int result = dialog.DoModal();
    SetModalRun(outer);
    --m_depth;
    return result;
  }

  std::optional<std::vector<HelpRequest>> HelpAsked() override {
    std::vector<HelpRequest> asked;
    for (const MemoryWindowSystem::HelpCall& call : m_desktop.helpCalls)
      asked.push_back({call.helpFile, call.command, call.data});
    return asked;
  }

private:
  MemoryWindowSystem& m_desktop;
  int m_depth = 0;
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  TestApp app("Korvale", "Korvale.HLP");
  AfxSetResourceSet(&ProgramResources());
  MemoryWindowSystem desktop;
  const MemoryModalWindows modalWindows;
  MemoryHostDriver driver(desktop);
  SetHostDriver(&driver);
  return RUN_ALL_TESTS();
}
