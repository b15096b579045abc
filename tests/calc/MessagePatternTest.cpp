#include "calc/MessagePattern.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

TEST(MessagePattern, PutsTheValuesInAsThePatternOrdersThem) {
  struct Case {
    const char* pattern;
    std::vector<std::string> values;
    const char* filled;
  };
  const Case cases[] = {
      {"cannot open %s: %s",
       {"'a.csv'", "No such file or directory"},
       "cannot open 'a.csv': No such file or directory"},
      {"表头有 %2$s 个单元格，该记录有 %1$s 个", {"3", "5"}, "表头有 5 个单元格，该记录有 3 个"},
      {"公称尺寸 %2$s 的内径 %1$s", {"96.9", "110"}, "公称尺寸 110 的内径 96.9"},
      {"leave %1$s out, or rename %1$s", {"dn"}, "leave dn out, or rename dn"},
      {"100%% of %s", {"h"}, "100% of h"},
      {"%s", {"%s %1$s %%"}, "%s %1$s %%"},  // a value is never read as a pattern
      {"%d and %", {"x"}, "%d and %"},       // not a placeholder: kept
      {"%s and %s", {"L"}, "L and "},        // a placeholder without its value
      {"%3$s", {"a", "b"}, ""},
      {"", {}, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FilledText(c.pattern, std::span<const std::string>(c.values)), c.filled) << c.pattern;
    if (c.values.size() == 2) {  // the same from a list of views
      EXPECT_EQ(FilledText(c.pattern, {c.values[0], c.values[1]}), c.filled) << c.pattern;
    }
  }
}

TEST(MessagePattern, AppendsAndFillsAround) {
  std::string text = "line 2: ";
  AppendFilledText(text, "column %s %s", {"n", "'x'"});
  EXPECT_EQ(text, "line 2: column n 'x'");
  for (const auto& [pattern, filled] :
       {std::pair{"not a number: %s", "not a number: column n 'x'"},
        std::pair{"不是数：%1$s。", "不是数：column n 'x'。"}, std::pair{"100%% %s %%", "100% column n 'x' %"},
        std::pair{"no placeholder", "no placeholder"}}) {
    std::string list = "column n 'x'";
    FillAround(list, pattern);
    EXPECT_EQ(list, filled) << pattern;
  }
}

}  // namespace
