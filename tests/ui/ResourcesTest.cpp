// The program's resources as the framework finds them by id.
#include "platform/Resources.h"
#include "platform/Styles.h"
#include "res/ProgramResources.h"
#include "res/ResourceIds.h"
#include "res/Version.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

std::string_view VersionString(std::string_view key) {
  for (const VersionResource::Entry& entry : ProgramResources().version->strings)
    if (entry.key == key) return entry.value;
  return "(missing)";
}

TEST(Resources, VersionResourceFollowsTheProjectVersion) {
  const VersionResource* version = ProgramResources().version;
  ASSERT_NE(version, nullptr);
  const std::string dotted = std::to_string(version->fileVersion[0]) + "." + std::to_string(version->fileVersion[1]) +
                             "." + std::to_string(version->fileVersion[2]) + "." +
                             std::to_string(version->fileVersion[3]);
  EXPECT_EQ(dotted, KORVALE_VERSION_STRING);
  const int numbers[] = {KORVALE_VERSION_MAJOR, KORVALE_VERSION_MINOR, KORVALE_VERSION_PATCH, KORVALE_VERSION_TWEAK};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(version->fileVersion[i], numbers[i]);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(version->productVersion[i], version->fileVersion[i]);
  // The version resource's strings write the four numbers apart, as "1, 0, 0, 1".
  const std::string spaced = std::to_string(numbers[0]) + ", " + std::to_string(numbers[1]) + ", " +
                             std::to_string(numbers[2]) + ", " + std::to_string(numbers[3]);
  EXPECT_EQ(VersionString("FileVersion"), spaced);
  EXPECT_EQ(VersionString("ProductVersion"), spaced);
  EXPECT_EQ(version->fileFlagsMask, 0x3Fu);
  EXPECT_EQ(version->fileFlags, 0x1u);
  EXPECT_EQ(version->fileOS, 0x4u);
  EXPECT_EQ(version->fileType, 0x1u);
  EXPECT_EQ(version->block, "080404B0");
  EXPECT_EQ(version->translation[0], 0x0804);
  EXPECT_EQ(version->translation[1], 0x04B0);
}

TEST(Resources, VersionStringsInTheirOrder) {
  const char* const keys[] = {"CompanyName",     "FileDescription",  "FileVersion", "InternalName",  "LegalCopyright",
                              "LegalTrademarks", "OriginalFilename", "ProductName", "ProductVersion"};
  const auto strings = ProgramResources().version->strings;
  ASSERT_EQ(strings.size(), std::size(keys));
  for (std::size_t i = 0; i < strings.size(); ++i) EXPECT_EQ(strings[i].key, keys[i]);
  EXPECT_EQ(VersionString("InternalName"), "Korvale");
  EXPECT_EQ(VersionString("ProductName"), "Korvale 应用程序");
  EXPECT_FALSE(VersionString("LegalCopyright").empty());
}

TEST(Resources, StringsAreFoundByIdAndTheTitleStringIsAbsent) {
  ASSERT_NE(FindStringResource(IDS_ABOUTBOX), nullptr);
  EXPECT_EQ(FindStringResource(IDS_ABOUTBOX)->text, "关于 Korvale(&A)...");
  EXPECT_EQ(FindStringResource(0xF111)->text, "请键入一个数。");
  // Without string 0xE000 the title comes from the program file's name.
  EXPECT_EQ(FindStringResource(0xE000), nullptr);
}

TEST(Resources, TemplatesCarryTheirStyleNumbers) {
  const DialogTemplate* main = FindDialogTemplate(IDD_MAIN_DIALOG);
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->style, 0x90C800C0u);
  EXPECT_EQ(main->exStyle, 0x00040000u);
  EXPECT_EQ(main->items.size(), 13u);
  const DWORD styles[] = {0x50020000, 0x50020000, 0x50020000, 0x50020000, 0x50020000, 0x50810080, 0x50810080,
                          0x50810080, 0x50810080, 0x50010000, 0x50020000, 0x50810880, 0x50020000};
  for (std::size_t i = 0; i < main->items.size(); ++i) EXPECT_EQ(main->items[i].style, styles[i]) << "item " << i;

  const DialogTemplate* about = FindDialogTemplate(IDD_ABOUTBOX);
  ASSERT_NE(about, nullptr);
  EXPECT_EQ(about->style, 0x80C800C0u);
  const DWORD aboutStyles[] = {0x50000003, 0x50020080, 0x50020000, 0x50030001};
  ASSERT_EQ(about->items.size(), std::size(aboutStyles));
  for (std::size_t i = 0; i < about->items.size(); ++i) EXPECT_EQ(about->items[i].style, aboutStyles[i]);
  EXPECT_NE(FindIconResource(IDR_MAINFRAME), nullptr);
}

}  // namespace
