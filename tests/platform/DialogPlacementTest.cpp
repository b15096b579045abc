// The placement rule every windowing layer places the framework's dialogs
// by: whether a template is placed by it, and where it puts a window.
#include "platform/DialogPlacement.h"

#include "platform/CDialog.h"
#include "platform/Resources.h"
#include "platform/Styles.h"
#include "tests/platform/FrameworkTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <ostream>

namespace {

struct PlacedCase {
  const char* name;
  DWORD style;
  short x, y;
  bool hasOwner, ownerEnabled;
  bool placed;
  friend void PrintTo(const PlacedCase& c, std::ostream* os) { *os << c.name; }
};

class PlacedByTheFrameworkTest : public testing::TestWithParam<PlacedCase> {};

TEST_P(PlacedByTheFrameworkTest, Holds) {
  DialogTemplate tmpl;
  tmpl.style = WS_POPUP | WS_CAPTION | GetParam().style;
  tmpl.x = GetParam().x;
  tmpl.y = GetParam().y;
  EXPECT_EQ(PlacedByTheFramework(tmpl, GetParam().hasOwner, GetParam().ownerEnabled), GetParam().placed);
}

INSTANTIATE_TEST_SUITE_P(
    Templates, PlacedByTheFrameworkTest,
    testing::Values(PlacedCase{"WithoutAnOwner", 0, 0, 0, false, false, true},
                    PlacedCase{"OverAWaitingOwner", 0, 0, 0, true, false, true},
                    PlacedCase{"NotOverAnOwnerThatTakesInput", 0, 0, 0, true, true, false},
                    PlacedCase{"NotWhenTheTemplateCentresItself", DS_CENTER, 0, 0, false, false, false},
                    PlacedCase{"NotWhenTheTemplateCentresOnTheMouse", DS_CENTERMOUSE, 0, 0, false, false, false},
                    PlacedCase{"NotWhenTheTemplateStandsOnTheScreen", DS_ABSALIGN, 0, 0, false, false, false},
                    PlacedCase{"NotWhenTheTemplateStandsAtX", 0, 10, 0, false, false, false},
                    PlacedCase{"NotWhenTheTemplateStandsAtY", 0, 0, 10, false, false, false},
                    PlacedCase{"NotAChildWindow", WS_CHILD, 0, 0, false, false, false},
                    PlacedCase{"ItsOwnFontAndFrameDoNotMatter", DS_SETFONT | DS_MODALFRAME, 0, 0, true, false, true}),
    [](const testing::TestParamInfo<PlacedCase>& info) { return std::string(info.param.name); });

// A desktop of one 1000 x 800 work area below a 40-pixel bar, and the windows a test gives.
class FakeDesktop : public PlacementDesktop {
public:
  struct Window {
    CRect rect;
    bool visible = true;
    bool iconic = false;
  };
  std::map<HWND, Window> windows;

  bool IsVisible(HWND window) override { return windows.at(window).visible; }
  bool IsIconic(HWND window) override { return windows.at(window).iconic; }
  CRect WindowRect(HWND window) override { return windows.at(window).rect; }
  CRect WorkArea(HWND) override { return {0, 40, 1000, 840}; }
};

HWND Handle(int n) { return reinterpret_cast<HWND>(static_cast<std::intptr_t>(n)); }

class DialogPositionTest : public FrameworkTest {
protected:
  CDialog dialog{100};
  FakeDesktop desktop;
};

TEST_F(DialogPositionTest, CentredOverAVisibleOwnerHalvesTruncated) {
  desktop.windows[Handle(1)] = {{101, 141, 501, 441}};
  EXPECT_EQ(DialogPosition({201, 101}, Handle(1), dialog, desktop), CPoint(201, 241));
}

TEST_F(DialogPositionTest, AnOwnerMinimisedOrHiddenLeavesTheWorkAreasCentre) {
  desktop.windows[Handle(1)] = {{0, 40, 100, 100}, true, true};
  desktop.windows[Handle(2)] = {{0, 40, 100, 100}, false, false};
  EXPECT_EQ(DialogPosition({200, 100}, Handle(1), dialog, desktop), CPoint(400, 390));
  EXPECT_EQ(DialogPosition({200, 100}, Handle(2), dialog, desktop), CPoint(400, 390));
}

TEST_F(DialogPositionTest, KeptInsideTheWorkAreaLeftAndTopFirst) {
  desktop.windows[Handle(1)] = {{-300, 0, 100, 100}};
  desktop.windows[Handle(2)] = {{900, 800, 1100, 1000}};
  EXPECT_EQ(DialogPosition({200, 100}, Handle(1), dialog, desktop), CPoint(0, 40));
  EXPECT_EQ(DialogPosition({200, 100}, Handle(2), dialog, desktop), CPoint(800, 740));
  // Larger than the area: its left and top edges stay inside.
  EXPECT_EQ(DialogPosition({2000, 1000}, nullptr, dialog, desktop), CPoint(0, 40));
}

}  // namespace
