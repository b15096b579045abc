#include "base/FilledText.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

TEST(FilledText, PutsTheValuesInAsThePatternOrdersThem) {
  struct Case {
    const char* pattern;
    std::initializer_list<std::string_view> values;
    const char* filled;
  };
  for (const Case& c : {
           Case{"cannot open %s: %s",
                {"'a.csv'", "No such file or directory"},
                "cannot open 'a.csv': No such file or directory"},
           Case{"表头有 %2$s 个单元格，该记录有 %1$s 个", {"3", "5"}, "表头有 5 个单元格，该记录有 3 个"},
           Case{"leave %1$s out, or rename %1$s", {"dn"}, "leave dn out, or rename dn"},
           Case{"100%% of %s", {"h"}, "100% of h"},
           Case{"%s", {"%s %1$s %%"}, "%s %1$s %%"},  // a value is never read as a pattern
           Case{"%d and %", {"x"}, "%d and %"},       // not a placeholder: kept
           Case{"%s and %s", {"L"}, "L and "},        // a placeholder without its value
           Case{"%3$s", {"a", "b"}, ""},
       })
    EXPECT_EQ(FilledText(c.pattern, c.values), c.filled) << c.pattern;
}

TEST(FilledText, AppendsAndFillsAround) {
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
