#include "platform/MessageBoxWnd.h"

#include "platform/CRect.h"
#include "platform/ControlHost.h"
#include "platform/WindowSystem.h"

// The box's window behind the object: its handle and nothing more. The box's
// own modality keeps it enabled for as long as it shows.
class CMessageBoxWnd::BoxHost final : public ControlHost {
public:
  explicit BoxHost(MessageBoxWindow& box) : m_box(box) {}

  HWND Handle() override { return m_box.Handle(); }
  HWND FindControl(int) override { return nullptr; }
  std::string GetText(HWND) override { return {}; }
  void SetText(HWND, std::string_view) override {}
  void SetFocus(HWND) override {}
  HWND GetFocus() override { return nullptr; }
  void SelectAll(HWND) override {}
  bool IsEnabled() override { return true; }
  void Enable(bool) override {}
  bool IsIconic() override { return false; }
  CRect GetClientRect() override { return {}; }
  void SetIcon(HICON, bool) override {}
  CMenu* GetSystemMenu() override { return nullptr; }
  HDC BeginPaint() override { return nullptr; }
  void DrawIcon(HDC, int, int, HICON) override {}
  void EndPaint(HDC) override {}
  LRESULT DefaultProcessing(UINT, WPARAM, LPARAM) override { return 0; }
  void EndDialog(int) override {}

private:
  MessageBoxWindow& m_box;
};

CMessageBoxWnd::CMessageBoxWnd(MessageBoxWindow& box) : m_boxHost(std::make_unique<BoxHost>(box)) {
  AttachHost(m_boxHost.get());
}

CMessageBoxWnd::~CMessageBoxWnd() { DetachHost(); }
