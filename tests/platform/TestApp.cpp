#include "tests/platform/TestApp.h"

#include "platform/CommandIds.h"

#include <utility>

TestApp::TestApp(std::string_view name, std::string helpFilePath) {
  SetNames(std::string(name), std::string(name), std::move(helpFilePath), std::string(name) + ".INI");
}

const MessageMap* TestApp::GetThisMessageMap() {
  static const MessageMapEntry entries[] = {
      OnCommand(ID_HELP, &CWinApp::OnHelp),
      OnCommand(0x7FFF, &TestApp::OnCommand7FFF),
      OnCommand(0x8000, &TestApp::OnCommand8000),
      OnCommand(0xEFFF, &TestApp::OnCommandEFFF),
      OnCommand(0xF000, &TestApp::OnCommandF000),
  };
  static const MessageMap map{CWinApp::GetThisMessageMap(), entries};
  return &map;
}

const MessageMap* TestApp::GetMessageMap() const { return GetThisMessageMap(); }
