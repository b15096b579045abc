#pragma once

#include "platform/CDataExchange.h"
#include "platform/CDialog.h"
#include "platform/CWinApp.h"
#include "platform/memory/MemoryModalWindows.h"
#include "platform/memory/MemoryWindowSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

// The application object of a test program, named Korvale so every caption is
// "Korvale". Like the program's application it routes ID_HELP to OnHelp; it
// also takes a few commands a test can send to see whether they arrive.
class TestApp : public CWinApp {
public:
  TestApp();

  const MessageMap* GetMessageMap() const override;
  static const MessageMap* GetThisMessageMap();

  // Commands of the application's map that only record their arrival.
  std::vector<UINT> receivedCommands;

  void OnCommand7FFF() { receivedCommands.push_back(0x7FFF); }
  void OnCommand8000() { receivedCommands.push_back(0x8000); }
  void OnCommandEFFF() { receivedCommands.push_back(0xEFFF); }
  void OnCommandF000() { receivedCommands.push_back(0xF000); }
};

TestApp& TheTestApp();

// Every test starts with a recording desktop and an application holding no
// window, no prompt context and no modal-run callback.
class FrameworkTest : public testing::Test {
protected:
  FrameworkTest();
  ~FrameworkTest() override;

  TestApp& app = TheTestApp();
  MemoryWindowSystem desktop;
};

// A dialog over a program template whose exchange a test gives.
class ScriptedDialog : public CDialog {
public:
  explicit ScriptedDialog(UINT templateId, CWnd* parent = nullptr) : CDialog(templateId, parent) {}
  std::function<void(CDataExchange*)> exchange;

protected:
  void DoDataExchange(CDataExchange* pDX) override {
    if (exchange) exchange(pDX);
  }
};
