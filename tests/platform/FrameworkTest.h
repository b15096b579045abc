#pragma once

#include "platform/CDataExchange.h"
#include "platform/CDialog.h"
#include "platform/memory/MemoryModalWindows.h"
#include "platform/memory/MemoryWindowSystem.h"
#include "tests/platform/TestApp.h"

#include <gtest/gtest.h>

#include <functional>

// The in-memory test programs' application object, named Korvale.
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
