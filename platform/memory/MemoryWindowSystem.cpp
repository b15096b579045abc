#include "platform/memory/MemoryWindowSystem.h"

#include "platform/CommandIds.h"

#include <utility>

MemoryWindowSystem::MemoryWindowSystem() : m_previous(AfxGetWindowSystem()) {
  metrics[SM_CXICON] = 32;
  metrics[SM_CYICON] = 32;
  AfxSetWindowSystem(this);
}

MemoryWindowSystem::~MemoryWindowSystem() { AfxSetWindowSystem(m_previous); }

namespace {

// A box in memory: showing it records it and runs the user's actions meanwhile.
// It has its handle only while it shows, as a box the system makes itself.
class MemoryMessageBox final : public MessageBoxWindow {
public:
  MemoryMessageBox(MemoryWindowSystem& desktop, MemoryWindowSystem::Box box)
      : m_desktop(desktop), m_box(std::move(box)) {}

  HWND Handle() override { return m_showing ? reinterpret_cast<HWND>(this) : nullptr; }
  bool IsEnabled() override { return m_enabled; }
  void Enable(bool enable) override { m_enabled = enable; }

  int Run() override {
    m_showing = true;
    m_box.handle = Handle();
    m_desktop.boxes.push_back(m_box);
    // A copy: the callback may show boxes of its own, or replace itself.
    if (const auto whileShown = m_desktop.whileBoxShows) whileShown(m_box);
    m_showing = false;
    return m_desktop.buttonToReturn;
  }

private:
  MemoryWindowSystem& m_desktop;
  MemoryWindowSystem::Box m_box;
  bool m_showing = false;
  bool m_enabled = true;
};

}  // namespace

std::unique_ptr<MessageBoxWindow> MemoryWindowSystem::CreateMessageBox(HWND owner, std::string_view text,
                                                                       std::string_view caption, UINT style) {
  return std::make_unique<MemoryMessageBox>(*this, Box{owner, std::string(text), std::string(caption), style, nullptr});
}

bool MemoryWindowSystem::WinHelp(HWND window, std::string_view helpFile, UINT command, DWORD data) {
  helpCalls.push_back({window, std::string(helpFile), command, data});
  return helpStarts;
}

bool MemoryWindowSystem::OpenDocument(std::string_view path) {
  documentsOpened.emplace_back(path);
  return documentOpens;
}

int MemoryWindowSystem::GetSystemMetrics(int index) {
  const auto it = metrics.find(index);
  return it != metrics.end() ? it->second : 0;
}
