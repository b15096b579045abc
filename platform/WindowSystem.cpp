#include "platform/WindowSystem.h"

#include "platform/CommandIds.h"
#include "platform/Resources.h"

namespace {
WindowSystem* g_windowSystem = nullptr;
}

WindowSystem* AfxGetWindowSystem() { return g_windowSystem; }

void AfxSetWindowSystem(WindowSystem* system) { g_windowSystem = system; }

HICON WindowSystem::LoadIcon(UINT id) { return IconHandle(FindIconResource(id)); }

ProfileStore* WindowSystem::Profile() { return nullptr; }
bool WindowSystem::OpenDocument(std::string_view) { return false; }

int AfxGetSystemMetrics(int nIndex) { return g_windowSystem != nullptr ? g_windowSystem->GetSystemMetrics(nIndex) : 0; }

int AfxLargeIconSize() {
  const int size = AfxGetSystemMetrics(SM_CXICON);
  return size > 0 ? size : 32;
}
