#pragma once

#include "tests/platform/FrameworkTest.h"

#include "form/FormatFieldNumber.h"
#include "platform/Resources.h"
#include "platform/memory/MemoryControlHost.h"
#include "res/ResourceIds.h"
#include "ui/KorvaleDlg.h"

#include <string>

// The calculator window opened in memory as the application's main window.
class CalculatorTest : public FrameworkTest {
protected:
  CalculatorTest() {
    app.m_pMainWnd = &dlg;
    host.Open(dlg);
  }

  void TypeInputs(const char* d, const char* l, const char* n, const char* q) {
    host.Type(IDC_PIPE_DIAMETER, d);
    host.Type(IDC_PIPE_LENGTH, l);
    host.Type(IDC_MANNING_N, n);
    host.Type(IDC_FLOW_RATE, q);
  }
  void Calculate() { host.Click(IDC_CALCULATE); }
  std::string Text(int id) { return host.Text(id); }

  static std::string Shown(double value) { return std::string(FormatFieldNumber(value, 15).view()); }

  CKorvaleDlg dlg;
  MemoryControlHost host{*FindDialogTemplate(IDD_MAIN_DIALOG)};
};
