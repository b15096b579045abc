// What the program's resources promise: every template laid out by a host and
// read back gives the template again, and the version is the build's.
#include "platform/Cp936.h"
#include "platform/Resources.h"
#include "platform/memory/MemoryControlHost.h"
#include "res/ProgramResources.h"
#include "res/ResourceIds.h"
#include "res/TableIds.h"
#include "res/Version.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>

namespace {

// The in-memory host's base units, which lay a dialog unit out as 1.5 pixels
// both ways: fine enough that a pixel rounded to the nearest dialog unit gives
// the unit back.
constexpr int kBaseX = 6;
constexpr int kBaseY = 12;

int BackToDialogUnits(int pixels, int base, int unitsPerBase) { return (pixels * unitsPerBase + base / 2) / base; }

constexpr UINT kTemplates[] = {IDD_ABOUTBOX, IDD_MAIN_DIALOG, IDD_SIZING_DIALOG, IDD_TABLE_DIALOG, IDD_SHEET};

class TemplateTest : public testing::TestWithParam<UINT> {};

TEST_P(TemplateTest, RoundTripsThroughTheHostsLayout) {
  const DialogTemplate* tmpl = FindDialogTemplate(GetParam());
  ASSERT_NE(tmpl, nullptr);
  const MemoryControlHost host(*tmpl);
  ASSERT_EQ(host.Controls().size(), tmpl->items.size());
  for (std::size_t i = 0; i < tmpl->items.size(); ++i) {
    const DialogItemTemplate& item = tmpl->items[i];
    const MemoryControlHost::Control& control = host.Controls()[i];
    SCOPED_TRACE(testing::Message() << "item " << i << ", id " << item.id);
    EXPECT_EQ(control.id, item.id);
    EXPECT_EQ(control.kind, item.kind);
    EXPECT_EQ(control.style, item.style);
    // Every text survives code page 936, the framework's encoding.
    EXPECT_EQ(control.text.find('?'), std::string::npos);
    EXPECT_EQ(Cp936ToUtf8(control.text), item.text);
    EXPECT_EQ(BackToDialogUnits(control.rect.left, kBaseX, 4), item.x);
    EXPECT_EQ(BackToDialogUnits(control.rect.top, kBaseY, 8), item.y);
    EXPECT_EQ(BackToDialogUnits(control.rect.Width(), kBaseX, 4), item.cx);
    EXPECT_EQ(BackToDialogUnits(control.rect.Height(), kBaseY, 8), item.cy);
    // Inside the dialog, whose size is in the same units.
    EXPECT_GE(item.x, 0);
    EXPECT_GE(item.y, 0);
    EXPECT_LE(item.x + item.cx, tmpl->cx);
    EXPECT_LE(item.y + item.cy, tmpl->cy);
    if (item.iconId != 0) {
      EXPECT_NE(FindIconResource(item.iconId), nullptr);
    }
  }
  EXPECT_EQ(Utf8ToCp936(tmpl->caption).find('?'), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, TemplateTest, testing::ValuesIn(kTemplates),
                         [](const testing::TestParamInfo<UINT>& info) { return std::to_string(info.param); });

// Each template of the resources is one of those above, found by its own id.
TEST(Resources, EveryTemplateRoundTripsAndIsFoundByItsId) {
  for (const DialogTemplate& tmpl : ProgramResources().dialogs) {
    EXPECT_NE(std::find(std::begin(kTemplates), std::end(kTemplates), tmpl.id), std::end(kTemplates)) << tmpl.id;
    EXPECT_EQ(FindDialogTemplate(tmpl.id), &tmpl) << tmpl.id;
  }
}

TEST(Resources, TheVersionIsTheBuilds) {
  const VersionResource* version = ProgramResources().version;
  ASSERT_NE(version, nullptr);
  const unsigned numbers[] = {KORVALE_VERSION_MAJOR, KORVALE_VERSION_MINOR, KORVALE_VERSION_PATCH,
                              KORVALE_VERSION_TWEAK};
  std::string dotted;
  std::string spaced;
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(version->fileVersion[i], numbers[i]);
    EXPECT_EQ(version->productVersion[i], numbers[i]);
    dotted += (i > 0 ? "." : "") + std::to_string(numbers[i]);
    spaced += (i > 0 ? ", " : "") + std::to_string(numbers[i]);
  }
  // The build's one version string, and the version resource's texts of it, as "1, 0, 0, 1".
  EXPECT_EQ(dotted, KORVALE_VERSION_STRING);
  int texts = 0;
  for (const VersionResource::Entry& entry : version->strings) {
    if (entry.key != "FileVersion" && entry.key != "ProductVersion") continue;
    EXPECT_EQ(entry.value, spaced) << entry.key;
    ++texts;
  }
  EXPECT_EQ(texts, 2);
}

TEST(Resources, StringsAreFoundByIdAndTheTitleStringIsAbsent) {
  ASSERT_NE(FindStringResource(IDS_ABOUTBOX), nullptr);
  EXPECT_EQ(FindStringResource(IDS_ABOUTBOX)->text, "关于 Korvale(&A)...");
  EXPECT_EQ(FindStringResource(0xF111)->text, "请键入一个数。");
  // Without string 0xE000 the title comes from the program file's name.
  EXPECT_EQ(FindStringResource(0xE000), nullptr);
}

}  // namespace
