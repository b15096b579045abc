#pragma once

#include "tests/platform/FrameworkTest.h"

#include "platform/Cp936.h"
#include "platform/Resources.h"
#include "platform/memory/MemoryControlHost.h"
#include "res/ResourceIds.h"
#include "ui/SizingDlg.h"

#include <string>
#include <vector>

// The sizing window opened in memory on its own, as the application's main
// window, with the section of the worked sizing example in its fields.
class SizingTest : public FrameworkTest {
protected:
  SizingTest() {
    app.m_pMainWnd = &dlg;
    host.Open(dlg);
  }

  // Types the allowed head loss and presses 选择.
  void Choose(const char* limit) {
    host.Type(IDC_HEAD_LOSS_LIMIT, limit);
    host.Click(IDC_CHOOSE_SIZE);
  }
  std::string Text(int id) { return Cp936ToUtf8(host.Text(id)); }
  const MemoryControlHost::Control& Table() { return *host.FindById(IDC_SIZE_TABLE); }
  // A row of the table as shown, UTF-8.
  std::vector<std::string> Row(int row) {
    std::vector<std::string> texts;
    for (const std::string& text : Table().rows.at(static_cast<std::size_t>(row))) texts.push_back(Cp936ToUtf8(text));
    return texts;
  }
  int SelectedRow() { return Table().selectedRow; }

  CSizingDlg dlg{1000.0, 0.013, 200.0};
  MemoryControlHost host{*FindDialogTemplate(IDD_SIZING_DIALOG)};
};
