// The framework's combo box over the in-memory window: CComboBox's look-ups,
// DDX_CBIndex both ways, and a box used while its dialog has no window.
#include "tests/platform/FrameworkTest.h"

#include "platform/CComboBox.h"
#include "platform/Cp936.h"
#include "platform/Exceptions.h"
#include "platform/Resources.h"
#include "platform/memory/MemoryControlHost.h"
#include "res/ResourceIds.h"

#include <string>

namespace {

class ComboBoxTest : public FrameworkTest {
protected:
  ComboBoxTest() {
    dialog.exchange = [this](CDataExchange* pDX) {
      DDX_Control(pDX, IDC_PIPE_SERIES, box);
      DDX_CBIndex(pDX, IDC_PIPE_SERIES, chosen);
    };
  }
  void Open() {
    host.Open(dialog);
    for (const char* item : {"nominal", "PE100 SDR11", "PE100 SDR17"}) box.AddString(item);
  }

  ScriptedDialog dialog{IDD_SIZING_DIALOG};
  MemoryControlHost host{*FindDialogTemplate(IDD_SIZING_DIALOG)};
  CComboBox box;
  int chosen = -1;
};

TEST_F(ComboBoxTest, FindStringExactStartsAfterTheGivenItemAndWrapsRound) {
  Open();
  box.AddString("nominal");
  EXPECT_EQ(box.FindStringExact(-1, "NOMINAL"), 0);  // ASCII letters whatever their case
  EXPECT_EQ(box.FindStringExact(0, "nominal"), 3);
  EXPECT_EQ(box.FindStringExact(3, "nominal"), 0);
  EXPECT_EQ(box.FindStringExact(-1, "PE100"), CB_ERR);  // the whole text, not its start
  EXPECT_EQ(box.FindStringExact(99, "PE100 SDR17"), 2);
}

TEST_F(ComboBoxTest, GetLBTextGivesTheLengthOrCbErr) {
  Open();
  std::string text = "left over";
  EXPECT_EQ(box.GetLBText(1, text), 11);
  EXPECT_EQ(text, "PE100 SDR11");
  EXPECT_EQ(box.GetLBText(3, text), CB_ERR);
  EXPECT_EQ(text, "");
}

TEST_F(ComboBoxTest, DdxCbIndexShowsTheMemberAndReadsTheUsersChoice) {
  Open();
  chosen = 2;
  ASSERT_TRUE(dialog.UpdateData(FALSE));
  EXPECT_EQ(Cp936ToUtf8(host.Text(IDC_PIPE_SERIES)), "PE100 SDR17");
  host.Focus(IDC_PIPE_SERIES);
  host.PressUp();
  ASSERT_TRUE(dialog.UpdateData(TRUE));
  EXPECT_EQ(chosen, 1);
  // None chosen reads as -1.
  box.SetCurSel(-1);
  ASSERT_TRUE(dialog.UpdateData(TRUE));
  EXPECT_EQ(chosen, -1);
}

TEST_F(ComboBoxTest, DdxCbIndexOnAControlThatIsNoComboBoxIsReported) {
  host.Open(dialog);
  dialog.exchange = [this](CDataExchange* pDX) { DDX_CBIndex(pDX, IDC_SIZING_LENGTH, chosen); };
  testing::internal::CaptureStderr();
  EXPECT_FALSE(dialog.UpdateData(TRUE));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("no combo box"), std::string::npos);
}

TEST_F(ComboBoxTest, WithoutAWindowTheBoxHoldsNothing) {
  CComboBox loose;
  EXPECT_EQ(loose.AddString("x"), CB_ERR);
  EXPECT_EQ(loose.GetCount(), 0);
  EXPECT_EQ(loose.GetCurSel(), CB_ERR);
  EXPECT_EQ(loose.SetCurSel(0), CB_ERR);
  std::string text;
  EXPECT_EQ(loose.GetLBText(0, text), CB_ERR);
  EXPECT_EQ(loose.FindStringExact(-1, "x"), CB_ERR);
  EXPECT_FALSE(loose.GetDroppedState());
  loose.ResetContent();
}

}  // namespace
