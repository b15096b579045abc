// The setup program's properties as Explorer shows them: a version block in
// English and one in Chinese, each a resource of its own language, so that
// the system picks the user's.

#include "VersionStrings.h"

#include "res/Version.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace {

const std::wstring kSetupExe = L"" KORVALE_SETUP_PATH;

// The version resource of one language, as the setup program holds it.
std::vector<unsigned char> VersionResourceOf(LANGID language) {
  std::vector<unsigned char> block;
  HMODULE module = LoadLibraryExW(kSetupExe.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (module == nullptr) return block;
  if (HRSRC found = FindResourceExW(module, MAKEINTRESOURCEW(16) /* RT_VERSION */, MAKEINTRESOURCEW(1), language)) {
    const void* bytes = LockResource(LoadResource(module, found));
    const auto* first = static_cast<const unsigned char*>(bytes);
    if (first != nullptr) block.assign(first, first + SizeofResource(module, found));
  }
  FreeLibrary(module);
  return block;
}

struct Block {
  const char* name;
  LANGID language;
  const wchar_t* description;
  const wchar_t* company;
  const wchar_t* copyright;
};

class SetupVersionTest : public testing::TestWithParam<Block> {};

TEST_P(SetupVersionTest, TheBlockOfTheLanguageSpeaksIt) {
  std::vector<unsigned char> block = VersionResourceOf(GetParam().language);
  ASSERT_FALSE(block.empty()) << "no version resource of language " << std::hex << GetParam().language;
  const std::wstring version = L"" KORVALE_VERSION_STRING;
  EXPECT_EQ(VersionStringIn(block, L"ProductName"), std::wstring(L"Korvale"));
  EXPECT_EQ(VersionStringIn(block, L"FileVersion"), version);
  EXPECT_EQ(VersionStringIn(block, L"FileDescription"), L"Korvale " + version + GetParam().description);
  EXPECT_EQ(VersionStringIn(block, L"CompanyName"), std::wstring(GetParam().company));
  EXPECT_EQ(VersionStringIn(block, L"LegalCopyright"), std::wstring(GetParam().copyright));
}

INSTANTIATE_TEST_SUITE_P(Languages, SetupVersionTest,
                         testing::Values(Block{"English", MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), L" Setup",
                                               L"The Korvale developers", L"Copyright (c) 2026 The Korvale developers"},
                                         Block{"Chinese", MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED),
                                               L" 安装程序", L"Korvale 开发者", L"版权所有 (C) 2026 Korvale 开发者"}),
                         [](const testing::TestParamInfo<Block>& info) { return std::string(info.param.name); });

}  // namespace
