#include "platform/memory/MemoryModalWindows.h"

#include "platform/memory/MemoryControlHost.h"

#include <utility>

namespace {
ModalRun& CurrentRun() {
  static ModalRun run;
  return run;
}
}  // namespace

ModalRun SetModalRun(ModalRun run) { return std::exchange(CurrentRun(), std::move(run)); }

MemoryModalWindows::MemoryModalWindows() : m_previous(AfxGetModalWindows()) { AfxSetModalWindows(this); }

MemoryModalWindows::~MemoryModalWindows() { AfxSetModalWindows(m_previous); }

std::unique_ptr<ModalWindow> MemoryModalWindows::CreateModalWindow(CDialog& dialog, const DialogTemplate& tmpl, HWND) {
  auto window = std::make_unique<MemoryControlHost>(tmpl, &dialog);
  window->SetRun([&dialog, host = window.get()] {
    // A copy: the run may replace the callback.
    if (const ModalRun run = CurrentRun()) run(dialog, *host);
  });
  return window;
}
