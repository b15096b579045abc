#pragma once

#include "platform/CWinApp.h"

#include <string>
#include <string_view>
#include <vector>

// The application object of every test program, in memory and on the real
// windows alike: named as a program file would name it, so every caption is
// that name, and routing ID_HELP to OnHelp like the program's application. It
// also takes a few commands a test can send to see whether they arrive.
class TestApp : public CWinApp {
public:
  // `name` is the program file's name without extension; the help file is `helpFilePath`.
  TestApp(std::string_view name, std::string helpFilePath);

  MESSAGE_MAP_MEMBERS();

  // Commands of the application's map that only record their arrival.
  std::vector<UINT> receivedCommands;

  void OnCommand7FFF() { receivedCommands.push_back(0x7FFF); }
  void OnCommand8000() { receivedCommands.push_back(0x8000); }
  void OnCommandEFFF() { receivedCommands.push_back(0xEFFF); }
  void OnCommandF000() { receivedCommands.push_back(0xF000); }
};
