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

const NamesCase kCases[] = {
    NamesCase{
        "Installed", "/usr/bin/korvale", std::nullopt, {"korvale", "korvale", "/usr/bin/korvale.HLP", "korvale.INI"}},
    NamesCase{
        "ExtensionIsCut", "/opt/tools/Pipe.exe", std::nullopt, {"Pipe", "Pipe", "/opt/tools/Pipe.HLP", "Pipe.INI"}},
    NamesCase{"DotInADirectoryIsNoExtension",
              "/opt/pipe.tools/bin/korvale",
              std::nullopt,
              {"korvale", "korvale", "/opt/pipe.tools/bin/korvale.HLP", "korvale.INI"}},
    NamesCase{"OnlyTheLastDotStartsTheExtension", "/a/b.c.d", std::nullopt, {"b.c", "b.c", "/a/b.c.HLP", "b.c.INI"}},
    NamesCase{"LeadingDotIsPartOfTheName",
              "/a/.korvale",
              std::nullopt,
              {".korvale", ".korvale", "/a/.korvale.HLP", ".korvale.INI"}},
    NamesCase{"TitleStringNamesTheApplication",
              "/usr/bin/korvale",
              "管段",
              {"korvale", "管段", "/usr/bin/korvale.HLP", "korvale.INI"}},
#ifdef _WIN32
    NamesCase{"WindowsPath",
              "C:\\Program Files\\Korvale\\Pipe.exe",
              std::nullopt,
              {"Pipe", "Pipe", "C:\\Program Files\\Korvale\\Pipe.HLP", "Pipe.INI"}},
    NamesCase{"ADriveWithoutAFolder", "D:Pipe.exe", std::nullopt, {"Pipe", "Pipe", "D:Pipe.HLP", "Pipe.INI"}},
    NamesCase{
        "SlashesAsWell", "C:/tools.d/Pipe.exe", std::nullopt, {"Pipe", "Pipe", "C:/tools.d/Pipe.HLP", "Pipe.INI"}},
    NamesCase{
        "ChineseFolderInUtf8", "C:\\管段\\计算.exe", std::nullopt, {"计算", "计算", "C:\\管段\\计算.HLP", "计算.INI"}}
#else
    NamesCase{"ABackslashIsPartOfTheName",
              "/opt/a\\Pipe.exe",
              std::nullopt,
              {"a\\Pipe", "a\\Pipe", "/opt/a\\Pipe.HLP", "a\\Pipe.INI"}}
#endif
};

INSTANTIATE_TEST_SUITE_P(Paths, ProgramNamesTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<NamesCase>& info) { return std::string(info.param.name); });

}  // namespace
