#include "tests/platform/TestApp.h"

#include "platform/CommandIds.h"

#include <utility>

TestApp::TestApp(std::string_view name, std::string helpFilePath) {
  SetNames(std::string(name), std::string(name), std::move(helpFilePath), std::string(name) + ".INI");
}

MESSAGE_MAP(TestApp, CWinApp, OnMessage(WM_COMMAND, 0, ID_HELP, &CWinApp::OnHelp),
            OnMessage(WM_COMMAND, 0, 0x7FFF, &TestApp::OnCommand7FFF),
            OnMessage(WM_COMMAND, 0, 0x8000, &TestApp::OnCommand8000),
            OnMessage(WM_COMMAND, 0, 0xEFFF, &TestApp::OnCommandEFFF),
            OnMessage(WM_COMMAND, 0, 0xF000, &TestApp::OnCommandF000))
