// The exe's compiled resources, read back with the Win32 API under Wine,
// against res/'s tables field by field; the manifest as the loader applied it;
// and the test prefix's fonts and DPI (tools/wine-run).

#include "ResourceModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::string CodePoints(const std::u32string& characters) {
  std::string text;
  for (const char32_t c : characters) {
    char hex[16];
    std::snprintf(hex, sizeof hex, " U+%04X", static_cast<unsigned>(c));
    text += hex;
  }
  return text;
}

const ResourcesModel& Compiled() {
  static const ResourcesModel model = CompiledResources();
  return model;
}

const ResourcesModel& Expected() {
  static const ResourcesModel model = ExpectedResources();
  return model;
}

TEST(WindowsResources, EveryResourceIsInChineseSimplified) {
  const std::vector<std::string> list = CompiledResourceList();
  for (const std::string& resource : list) EXPECT_TRUE(resource.ends_with("/2052")) << resource;
  // Dialogs (5), the icon group (14), the version (16) and the manifest (24), once each.
  for (const char* wanted : {"5/100/2052", "5/102/2052", "5/129/2052", "14/128/2052", "16/1/2052", "24/1/2052"})
    EXPECT_EQ(std::count(list.begin(), list.end(), wanted), 1) << wanted;
}

TEST(WindowsResources, DialogTemplatesAreTheTables) {
  ASSERT_EQ(Compiled().dialogs.size(), Expected().dialogs.size());
  for (const DialogModel& want : Expected().dialogs) {
    SCOPED_TRACE("template " + std::to_string(want.id));
    const auto found = std::find_if(Compiled().dialogs.begin(), Compiled().dialogs.end(),
                                    [&](const DialogModel& d) { return d.id == want.id; });
    ASSERT_NE(found, Compiled().dialogs.end());
    const DialogModel& got = *found;
    EXPECT_EQ(got.extended, want.extended);
    EXPECT_EQ(got.style, want.style);
    EXPECT_EQ(got.exStyle, want.exStyle);
    EXPECT_EQ(got.helpId, want.helpId);
    EXPECT_EQ(got.x, want.x);
    EXPECT_EQ(got.y, want.y);
    EXPECT_EQ(got.cx, want.cx);
    EXPECT_EQ(got.cy, want.cy);
    EXPECT_FALSE(got.hasMenu);
    EXPECT_FALSE(got.hasClass);
    EXPECT_EQ(got.caption, want.caption);
    EXPECT_EQ(got.font.pointSize, want.font.pointSize);
    EXPECT_EQ(got.font.faceName, want.font.faceName);
    EXPECT_EQ(got.font.weight, want.font.weight);
    EXPECT_EQ(got.font.italic, want.font.italic);
    EXPECT_EQ(got.font.charset, want.font.charset);

    // In the tables' order, which is the Tab order and the z-order.
    ASSERT_EQ(got.items.size(), want.items.size());
    for (std::size_t i = 0; i < want.items.size(); ++i) {
      SCOPED_TRACE("control #" + std::to_string(i + 1) + ", id " + std::to_string(want.items[i].id));
      const ItemModel& g = got.items[i];
      const ItemModel& w = want.items[i];
      EXPECT_EQ(Lower(g.windowClass), Lower(w.windowClass));
      EXPECT_EQ(g.text, w.text);
      EXPECT_EQ(g.textResource, w.textResource);
      EXPECT_EQ(g.id, w.id);
      EXPECT_EQ(g.style, w.style);
      EXPECT_EQ(g.exStyle, w.exStyle);
      EXPECT_EQ(g.helpId, w.helpId);
      EXPECT_EQ(g.x, w.x);
      EXPECT_EQ(g.y, w.y);
      EXPECT_EQ(g.cx, w.cx);
      EXPECT_EQ(g.cy, w.cy);
      EXPECT_EQ(g.creationDataSize, 0u);
    }
  }
}

TEST(WindowsResources, StringTableIsTheTable) { EXPECT_EQ(Compiled().strings, Expected().strings); }

TEST(WindowsResources, IconGroupHoldsTheIcoFilesImages) {
  ASSERT_EQ(Compiled().icons.size(), Expected().icons.size());
  for (const auto& [id, want] : Expected().icons) {
    SCOPED_TRACE("icon group " + std::to_string(id));
    ASSERT_EQ(Compiled().icons.count(id), 1u);
    const std::vector<IconImageModel>& got = Compiled().icons.at(id);
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
      SCOPED_TRACE("image #" + std::to_string(i + 1));
      EXPECT_EQ(got[i].width, want[i].width);
      EXPECT_EQ(got[i].height, want[i].height);
      EXPECT_EQ(got[i].colourCount, want[i].colourCount);
      EXPECT_EQ(got[i].planes, want[i].planes);
      EXPECT_EQ(got[i].bitCount, want[i].bitCount);
      EXPECT_TRUE(got[i].image == want[i].image);
    }
  }
}

TEST(WindowsResources, VersionIsTheTableAndTheBuildsVersion) {
  const VersionModel& got = Compiled().version;
  const VersionModel& want = Expected().version;
  const std::vector<std::uint16_t> build = BuildVersion();
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(got.fileVersion[i], want.fileVersion[i]);
    EXPECT_EQ(got.productVersion[i], want.productVersion[i]);
    EXPECT_EQ(got.fileVersion[i], build[i]);
  }
  EXPECT_EQ(got.fileFlagsMask, want.fileFlagsMask);
  EXPECT_EQ(got.fileFlags, want.fileFlags);
  EXPECT_EQ(got.fileOS, want.fileOS);
  EXPECT_EQ(got.fileType, want.fileType);
  EXPECT_EQ(got.fileSubtype, want.fileSubtype);
  EXPECT_EQ(got.fileDate, want.fileDate);
  // The strings in the table's order, and no others.
  EXPECT_EQ(got.stringBlocks, want.stringBlocks);
  EXPECT_EQ(got.translations, want.translations);
}

TEST(WindowsResources, VersionStringsReadAsExplorerReadsThem) {
  for (const auto& [block, strings] : Expected().version.stringBlocks)
    for (const auto& [key, value] : strings) EXPECT_EQ(QueriedVersionString(block, key), value) << block << "\\" << key;
  EXPECT_EQ(QueriedVersionString(Expected().version.stringBlocks.at(0).first, "NoSuchKey"), std::nullopt);
}

TEST(WindowsManifest, TheCommonControls6AreLoaded) {
  EXPECT_TRUE(CommonControlsRedirected());
  const std::string path = Lower(LoadedModulePath("comctl32.dll"));
  EXPECT_NE(path.find("microsoft.windows.common-controls_6595b64144ccf1df_6."), std::string::npos) << path;
}

TEST(WindowsManifest, AsksForPerMonitorDpiAwarenessV2) {
  EXPECT_EQ(ManifestSetting("http://schemas.microsoft.com/SMI/2016/WindowsSettings", "dpiAwareness"),
            std::string("PerMonitorV2, PerMonitor"));
  // What Windows before 10 version 1607 reads instead: per monitor (v1).
  EXPECT_EQ(ManifestSetting("http://schemas.microsoft.com/SMI/2005/WindowsSettings", "dpiAware"),
            std::string("true/pm"));
}

// What the test prefix holds: Debian has no SimSun, so tools/wine-run maps the
// templates' face to a Song face that has every glyph the dialogs draw.
TEST(WinePrefix, TheDialogFontHasEveryGlyphOfTheTexts) {
  const std::vector<std::string> texts = ExpectedTexts();
  for (const DialogModel& dialog : Expected().dialogs) {
    const FontCoverage coverage = DialogFontCoverage(dialog.font, texts);
    SCOPED_TRACE("template " + std::to_string(dialog.id) + "'s font " + dialog.font.faceName + " is " +
                 coverage.family);
    for (std::size_t i = 0; i < texts.size(); ++i)
      EXPECT_TRUE(coverage.missing[i].empty()) << texts[i] << " lacks" << CodePoints(coverage.missing[i]);
  }
}

TEST(WinePrefix, SystemDpiIsTheOneAskedFor) { EXPECT_EQ(SystemDpi(), ExpectedDpi()); }

}  // namespace
