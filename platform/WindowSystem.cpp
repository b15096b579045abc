#include "platform/WindowSystem.h"

namespace {
WindowSystem* g_windowSystem = nullptr;
}

WindowSystem* AfxGetWindowSystem() { return g_windowSystem; }

void AfxSetWindowSystem(WindowSystem* system) { g_windowSystem = system; }

int GetSystemMetrics(int nIndex) {
  return g_windowSystem != nullptr ? g_windowSystem->GetSystemMetrics(nIndex) : 0;
}
