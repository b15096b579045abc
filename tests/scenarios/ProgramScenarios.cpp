// Runs the program's scenario rows on the windowing layer the test program's
// driver drives.
#include "tests/scenarios/ProgramScenarios.h"

#include "platform/CWinApp.h"
#include "platform/CommandIds.h"
#include "res/ResourceIds.h"

#include <gtest/gtest.h>

void TypeTheWorkedExample(UserWindow& window) {
  window.Type(IDC_PIPE_LENGTH, "1000");
  window.Type(IDC_MANNING_N, "0.013");
  window.Type(IDC_PIPE_DIAMETER, "0.5");
  window.Type(IDC_FLOW_RATE, "200");
}

std::string AppName() { return AfxGetApp()->m_pszAppName; }

std::string HelpFile() { return AfxGetApp()->m_pszHelpFilePath; }

void ExpectHelpAskedFor(DWORD context) {
  const std::optional<std::vector<HostDriver::HelpRequest>> asked = Driver().HelpAsked();
  if (!asked) return;  // the system's own engine: the failure box tells it was asked
  EXPECT_EQ(*asked, (std::vector<HostDriver::HelpRequest>{{HelpFile(), HELP_CONTEXT, context}}));
}

namespace {

class ProgramScenarioTest : public testing::TestWithParam<ProgramScenario> {
protected:
  ~ProgramScenarioTest() override { AfxGetApp()->m_pMainWnd = nullptr; }
};

TEST_P(ProgramScenarioTest, Holds) {
  const ProgramScenario& row = GetParam();
  CKorvaleDlg dialog;
  AfxGetApp()->m_pMainWnd = &dialog;
  bool ran = false;
  const int result = Driver().Run(dialog, [&](UserWindow& window) {
    ran = true;
    row.inside(dialog, window);
  });
  AfxGetApp()->m_pMainWnd = nullptr;
  EXPECT_TRUE(ran) << "the window never came up";
  EXPECT_EQ(result, row.result);
  EXPECT_EQ(dialog.GetHost(), nullptr);  // the window goes with the run
  if (row.after) row.after(dialog);
}

std::string NameOf(const testing::TestParamInfo<ProgramScenario>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Calculator, ProgramScenarioTest, testing::ValuesIn(CalculatorScenarios()), NameOf);
INSTANTIATE_TEST_SUITE_P(Sizing, ProgramScenarioTest, testing::ValuesIn(SizingScenarios()), NameOf);

}  // namespace
