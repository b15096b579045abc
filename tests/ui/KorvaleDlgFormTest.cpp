#include "tests/ui/CalculatorFixture.h"

#include "calc/ComputePressureDrop.h"
#include "platform/Cp936.h"

#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr int kInputs[] = {IDC_PIPE_DIAMETER, IDC_PIPE_LENGTH, IDC_MANNING_N, IDC_FLOW_RATE};  // exchange order
constexpr int kFields[] = {IDC_PIPE_DIAMETER, IDC_PIPE_LENGTH, IDC_MANNING_N, IDC_FLOW_RATE, IDC_PRESSURE_DROP};

TEST_F(CalculatorTest, OpeningWritesZeroIntoEveryFieldOnce) {
  for (int id : kFields) {
    EXPECT_EQ(Text(id), "0") << id;
    EXPECT_EQ(host.SetTextCount(id), 1) << id;
  }
  EXPECT_EQ(host.FocusId(), IDC_PIPE_LENGTH);
  EXPECT_TRUE(desktop.boxes.empty());
}

TEST_F(CalculatorTest, TheWorkedExampleIsComputedAndShown) {
  TypeInputs("0.5", "1000", "0.013", "200");
  Calculate();
  EXPECT_TRUE(desktop.boxes.empty());
  EXPECT_EQ(Text(IDC_PRESSURE_DROP), "2.9073952879879");
  EXPECT_EQ(dlg.m_pressureDrop, ComputePressureDrop(1000, 0.013, 0.5f, 200));
}

TEST_F(CalculatorTest, GoodFieldsAreRewrittenInTheirFormAndOnlyChangedTextsAreSet) {
  TypeInputs("0.123456789", "2.50", "2", "3");
  Calculate();
  EXPECT_EQ(Text(IDC_PIPE_DIAMETER), "0.123457");  // six digits for the single-precision field
  EXPECT_EQ(Text(IDC_PIPE_LENGTH), "2.5");
  EXPECT_EQ(host.SetTextCount(IDC_PIPE_DIAMETER), 2);
  EXPECT_EQ(host.SetTextCount(IDC_PIPE_LENGTH), 2);
  EXPECT_EQ(host.SetTextCount(IDC_MANNING_N), 1);  // already "2": left alone
  EXPECT_EQ(host.SetTextCount(IDC_FLOW_RATE), 1);
  EXPECT_EQ(host.SetTextCount(IDC_PRESSURE_DROP), 2);
  EXPECT_EQ(dlg.m_pipeDiameter, 0.123456789f);
  EXPECT_EQ(dlg.m_pipeLength, 2.5);
}

// One field refused after an earlier good Calculate: the fields before it in
// exchange order take their new texts, it and those after show their old values.
struct RefusalCase {
  int refused;
  int taken;  // fields taken from their texts
  friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << "field " << c.refused; }
};

class RefusalTest : public CalculatorTest, public testing::WithParamInterface<RefusalCase> {
protected:
  struct Field {
    int id;
    const char* oldText;
    const char* newText;
    std::function<double(const CKorvaleDlg&)> member;
  };
  const std::vector<Field> fields{
      {IDC_PIPE_DIAMETER, "0.5", "0.25", [](const CKorvaleDlg& d) { return double{d.m_pipeDiameter}; }},
      {IDC_PIPE_LENGTH, "1000", "500", [](const CKorvaleDlg& d) { return d.m_pipeLength; }},
      {IDC_MANNING_N, "0.013", "0.02", [](const CKorvaleDlg& d) { return d.m_manningN; }},
      {IDC_FLOW_RATE, "200", "100", [](const CKorvaleDlg& d) { return d.m_flowRate; }},
  };
};

TEST_P(RefusalTest, FieldsBeforeTheRefusedOneAreTakenTheRestShowTheirOldValues) {
  TypeInputs("0.5", "1000", "0.013", "200");
  Calculate();
  for (const Field& f : fields) host.Type(f.id, f.id == GetParam().refused ? "abc" : f.newText);
  Calculate();

  EXPECT_EQ(desktop.boxes.size(), 1u);
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const bool taken = static_cast<int>(i) < GetParam().taken;
    const char* expected = taken ? fields[i].newText : fields[i].oldText;
    EXPECT_EQ(fields[i].member(dlg), std::strtod(expected, nullptr)) << fields[i].id;
    EXPECT_EQ(Text(fields[i].id), expected) << fields[i].id;
  }
  EXPECT_EQ(dlg.m_pressureDrop,
            ComputePressureDrop(dlg.m_pipeLength, dlg.m_manningN, dlg.m_pipeDiameter, dlg.m_flowRate));
  EXPECT_EQ(Text(IDC_PRESSURE_DROP), Shown(dlg.m_pressureDrop));
  EXPECT_EQ(host.FocusId(), GetParam().refused);
}

INSTANTIATE_TEST_SUITE_P(ExchangeOrder, RefusalTest,
                         testing::Values(RefusalCase{IDC_PIPE_DIAMETER, 0}, RefusalCase{IDC_PIPE_LENGTH, 1},
                                         RefusalCase{IDC_MANNING_N, 2}, RefusalCase{IDC_FLOW_RATE, 3}));

TEST_F(CalculatorTest, TwoBadFieldsGiveOneBoxForTheFirstInExchangeOrder) {
  TypeInputs("x", "y", "0.013", "200");  // L is above D on the screen, but D is exchanged first
  Calculate();
  EXPECT_EQ(desktop.boxes.size(), 1u);
  EXPECT_EQ(host.FocusId(), IDC_PIPE_DIAMETER);
  EXPECT_EQ(Text(IDC_PIPE_DIAMETER), "0");
  EXPECT_EQ(Text(IDC_PIPE_LENGTH), "0");
}

TEST_F(CalculatorTest, TheRefusalBoxNamesTheProblemUnderTheTitleOwnedByTheWindow) {
  TypeInputs("0.5", "", "0.013", "200");
  Calculate();
  ASSERT_EQ(desktop.boxes.size(), 1u);
  EXPECT_EQ(desktop.boxes[0].text, Utf8ToCp936("请键入一个数。"));
  EXPECT_EQ(desktop.boxes[0].caption, "Korvale");
  EXPECT_EQ(desktop.boxes[0].style, MB_OK | MB_ICONEXCLAMATION);
  EXPECT_EQ(desktop.boxes[0].owner, host.Handle());
}

TEST_F(CalculatorTest, OkWithGoodFieldsEndsTheWindow) {
  TypeInputs("0.5", "1000", "0.013", "200");
  host.PressEnter();
  EXPECT_EQ(host.EndResult(), IDOK);
  EXPECT_TRUE(desktop.boxes.empty());
}

TEST_F(CalculatorTest, OkWithABadFieldKeepsTheWindowAndEveryTypedText) {
  TypeInputs("0.25", "12a", "0.02", "7.50");
  host.PressEnter();
  EXPECT_FALSE(host.EndResult());
  EXPECT_EQ(desktop.boxes.size(), 1u);
  EXPECT_EQ(Text(IDC_PIPE_DIAMETER), "0.25");
  EXPECT_EQ(Text(IDC_PIPE_LENGTH), "12a");
  EXPECT_EQ(Text(IDC_FLOW_RATE), "7.50");
  for (int id : kFields) EXPECT_EQ(host.SetTextCount(id), 1) << id;
  EXPECT_EQ(host.FocusId(), IDC_PIPE_LENGTH);
  EXPECT_TRUE(host.WholeTextSelected(IDC_PIPE_LENGTH));
}

TEST_F(CalculatorTest, CancelWithABadFieldEndsWithoutABox) {
  TypeInputs("0.5", "bad", "0.013", "200");
  host.PressEscape();
  EXPECT_EQ(host.EndResult(), IDCANCEL);
  EXPECT_TRUE(desktop.boxes.empty());
}

TEST_F(CalculatorTest, AnInfiniteInputIsShownAsInfinityAndRefusedAtTheNextRead) {
  TypeInputs("0.5", "1e400", "0.013", "200");
  Calculate();
  EXPECT_TRUE(desktop.boxes.empty());
  EXPECT_EQ(Text(IDC_PIPE_LENGTH), "1.#INF");

  Calculate();
  EXPECT_EQ(desktop.boxes.size(), 1u);
  EXPECT_EQ(host.FocusId(), IDC_PIPE_LENGTH);
  EXPECT_TRUE(host.WholeTextSelected(IDC_PIPE_LENGTH));  // the rewrite leaves the text as it was
}

TEST_F(CalculatorTest, TheResultIsOnlyWrittenSoANanResultBlocksNothing) {
  Calculate();
  EXPECT_TRUE(desktop.boxes.empty());
  EXPECT_EQ(Text(IDC_PRESSURE_DROP), "-1.#IND");

  TypeInputs("0.5", "1000", "0.013", "200");
  Calculate();
  EXPECT_TRUE(desktop.boxes.empty());
  EXPECT_EQ(Text(IDC_PRESSURE_DROP), "2.9073952879879");

  host.Type(IDC_PRESSURE_DROP, "not read");
  host.PressEnter();
  EXPECT_TRUE(desktop.boxes.empty());
  EXPECT_EQ(host.EndResult(), IDOK);
}

TEST_F(CalculatorTest, AWholeLongTextIsJudged) {
  host.Type(IDC_PIPE_LENGTH, "1234567890123456789012345678901x");  // 31 digits and a letter
  Calculate();
  EXPECT_EQ(desktop.boxes.size(), 1u);
  EXPECT_EQ(dlg.m_pipeLength, 0.0);

  const char* forty = "1234567890123456789012345678901234567890";
  host.Type(IDC_PIPE_LENGTH, forty);
  Calculate();
  EXPECT_EQ(desktop.boxes.size(), 1u);
  EXPECT_EQ(dlg.m_pipeLength, std::strtod(forty, nullptr));
  EXPECT_EQ(Text(IDC_PIPE_LENGTH), "1.23456789012346e+039");
}

TEST_F(CalculatorTest, F1WhileTheRefusalBoxShowsAsksForHelpOnTheBox) {
  desktop.whileBoxShows = [&](const MemoryWindowSystem::Box&) { host.PressF1(); };
  TypeInputs("0.5", "?", "0.013", "200");
  Calculate();
  ASSERT_EQ(desktop.helpCalls.size(), 1u);
  EXPECT_EQ(desktop.helpCalls[0].data, 0x3F111u);
  EXPECT_EQ(desktop.helpCalls[0].command, HELP_CONTEXT);
  EXPECT_EQ(app.m_dwPromptContext, 0u);
}

TEST_F(CalculatorTest, ModalRunEndsWithTheCommandTheUserGives) {
  host.Close();  // DoModal makes its own window
  SetModalRun([](CDialog&, MemoryControlHost& running) {
    running.Type(IDC_PIPE_LENGTH, "-");
    running.SysCommand(SC_CLOSE);
  });
  app.m_pMainWnd = &dlg;
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_TRUE(desktop.boxes.empty());
  EXPECT_EQ(app.m_pMainWnd, nullptr);  // the window is gone
}

}  // namespace
