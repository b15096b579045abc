#pragma once

#include "platform/ModalWindow.h"

#include <functional>

class MemoryControlHost;

// What the user does in a modal run held in memory: DoModal opens a
// MemoryControlHost made from the dialog's template and then runs this
// callback in place of the user. The callback ends the dialog (through
// EndDialog) or leaves it open, in which case DoModal returns -1 as if the run
// had been broken off.
using ModalRun = std::function<void(CDialog& dialog, MemoryControlHost& host)>;

// Sets the callback for every later run; returns the one it replaces.
ModalRun SetModalRun(ModalRun run);

// The in-memory windowing layer's modal windows. Installs itself for its
// lifetime and puts the previous ones back after.
class MemoryModalWindows final : public ModalWindows {
public:
  MemoryModalWindows();
  ~MemoryModalWindows() override;
  MemoryModalWindows(const MemoryModalWindows&) = delete;
  MemoryModalWindows& operator=(const MemoryModalWindows&) = delete;

  std::unique_ptr<ModalWindow> CreateModalWindow(CDialog& dialog, const DialogTemplate& tmpl, HWND owner) override;

private:
  ModalWindows* m_previous;
};
