// The application's names from the program file's path.
#include "platform/ProgramNames.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string_view>

namespace {

struct NamesCase {
  const char* name;
  std::string_view path;
  std::optional<std::string_view> title;
  ProgramNames expected;
  friend void PrintTo(const NamesCase& c, std::ostream* os) { *os << c.name; }
};

class ProgramNamesTest : public testing::TestWithParam<NamesCase> {};

TEST_P(ProgramNamesTest, AreDerivedFromThePath) {
  const ProgramNames got = DeriveProgramNames(GetParam().path, GetParam().title);
  EXPECT_EQ(got.exeName, GetParam().expected.exeName);
  EXPECT_EQ(got.appName, GetParam().expected.appName);
  EXPECT_EQ(got.helpFilePath, GetParam().expected.helpFilePath);
  EXPECT_EQ(got.profileName, GetParam().expected.profileName);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ProgramNamesTest,
    testing::Values(
        NamesCase{"Installed", "/usr/bin/korvale", std::nullopt,
                  {"korvale", "korvale", "/usr/bin/korvale.HLP", "korvale.INI"}},
        NamesCase{"ExtensionIsCut", "/opt/tools/Pipe.exe", std::nullopt,
                  {"Pipe", "Pipe", "/opt/tools/Pipe.HLP", "Pipe.INI"}},
        NamesCase{"DotInADirectoryIsNoExtension", "/opt/pipe.tools/bin/korvale", std::nullopt,
                  {"korvale", "korvale", "/opt/pipe.tools/bin/korvale.HLP", "korvale.INI"}},
        NamesCase{"OnlyTheLastDotStartsTheExtension", "/a/b.c.d", std::nullopt, {"b.c", "b.c", "/a/b.c.HLP", "b.c.INI"}},
        NamesCase{"LeadingDotIsPartOfTheName", "/a/.korvale", std::nullopt,
                  {".korvale", ".korvale", "/a/.korvale.HLP", ".korvale.INI"}},
        NamesCase{"TitleStringNamesTheApplication", "/usr/bin/korvale", "管段",
                  {"korvale", "管段", "/usr/bin/korvale.HLP", "korvale.INI"}}),
    [](const testing::TestParamInfo<NamesCase>& info) { return std::string(info.param.name); });

}  // namespace
