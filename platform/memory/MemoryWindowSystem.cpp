#include "platform/memory/MemoryWindowSystem.h"

#include "platform/CommandIds.h"

MemoryWindowSystem::MemoryWindowSystem() : m_previous(AfxGetWindowSystem()) {
  metrics[SM_CXICON] = 32;
  metrics[SM_CYICON] = 32;
  AfxSetWindowSystem(this);
}

MemoryWindowSystem::~MemoryWindowSystem() { AfxSetWindowSystem(m_previous); }

int MemoryWindowSystem::MessageBox(HWND owner, std::string_view text, std::string_view caption, UINT style) {
  boxes.push_back({owner, std::string(text), std::string(caption), style});
  if (whileBoxShows) {
    const Box box = boxes.back();  // the callback may show boxes of its own
    whileBoxShows(box);
  }
  return buttonToReturn;
}

bool MemoryWindowSystem::WinHelp(HWND window, std::string_view helpFile, UINT command, DWORD data) {
  helpCalls.push_back({window, std::string(helpFile), command, data});
  return helpStarts;
}

int MemoryWindowSystem::GetSystemMetrics(int index) {
  const auto it = metrics.find(index);
  return it != metrics.end() ? it->second : 0;
}
