#pragma once

#include "platform/WindowSystem.h"
#include "platform/memory/MemoryProfile.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The desktop in memory: records message boxes and help calls. Installs itself
// as the window system for its lifetime and puts the previous one back after.
class MemoryWindowSystem : public WindowSystem {
public:
  struct Box {
    HWND owner;
    std::string text;     // code page 936
    std::string caption;  // code page 936
    UINT style;
    HWND handle;  // the box's own window while it shows
  };
  struct HelpCall {
    HWND window;
    std::string helpFile;
    UINT command;
    DWORD data;
  };

  MemoryWindowSystem();
  ~MemoryWindowSystem() override;
  MemoryWindowSystem(const MemoryWindowSystem&) = delete;
  MemoryWindowSystem& operator=(const MemoryWindowSystem&) = delete;

  std::unique_ptr<MessageBoxWindow> CreateMessageBox(HWND owner, std::string_view text, std::string_view caption,
                                                     UINT style) override;
  bool WinHelp(HWND window, std::string_view helpFile, UINT command, DWORD data) override;
  bool OpenDocument(std::string_view path) override;
  int GetSystemMetrics(int index) override;
  ProfileStore* Profile() override { return &profile; }

  std::vector<Box> boxes;
  int buttonToReturn = 1;                         // IDOK
  std::function<void(const Box&)> whileBoxShows;  // the user's actions while a box is up

  std::vector<HelpCall> helpCalls;
  bool helpStarts = true;

  std::vector<std::string> documentsOpened;  // each path OpenDocument was asked to open
  bool documentOpens = true;

  std::map<int, int> metrics;  // SM_CXICON and SM_CYICON start at 32

  MemoryProfile profile;  // empty at the start of each test

private:
  WindowSystem* m_previous;
};
