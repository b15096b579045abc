#include "calc/MessagePattern.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The rules of base/FilledText, which fills the batch tool's own messages.
TEST(MessagePattern, PutsTheValuesInAsThePatternOrdersThem) {
  struct Case {
    const char* pattern;
    std::vector<std::string> values;
    const char* filled;
  };
  const Case cases[] = {
      {"the size %s has no inner diameter", {"110"}, "the size 110 has no inner diameter"},
      {"公称尺寸 %2$s 的内径 %1$s", {"96.9", "110"}, "公称尺寸 110 的内径 96.9"},
      {"%1$s, or %1$s", {"dn"}, "dn, or dn"},
      {"100%% of %s", {"h"}, "100% of h"},
      {"%s", {"%s %1$s %%"}, "%s %1$s %%"},  // a value is never read as a pattern
      {"%d and %", {"x"}, "%d and %"},       // not a placeholder: kept
      {"%s and %s", {"L"}, "L and "},        // a placeholder without its value
      {"%3$s", {"a", "b"}, ""},
      {"", {}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FilledPattern(c.pattern, c.values), c.filled) << c.pattern;
}

}  // namespace
