#include "platform/Cp936.h"

#include "res/ProgramResources.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

TEST(Cp936Test, TheRefusalTextHasItsCodePage936Bytes) {
  EXPECT_EQ(Utf8ToCp936("请键入一个数。"), "\xC7\xEB\xBC\xFC\xC8\xEB\xD2\xBB\xB8\xF6\xCA\xFD\xA1\xA3");
  EXPECT_EQ(Cp936ToUtf8("\xC7\xEB\xBC\xFC\xC8\xEB\xD2\xBB\xB8\xF6\xCA\xFD\xA1\xA3"), "请键入一个数。");
}

TEST(Cp936Test, EveryStringOfTheProgramSurvivesTheRoundTrip) {
  for (const StringResource& s : ProgramResources().strings) {
    const std::string cp936 = Utf8ToCp936(s.text);
    EXPECT_EQ(cp936.find('?'), std::string::npos) << s.id;
    EXPECT_EQ(Cp936ToUtf8(cp936), s.text) << s.id;
  }
}

TEST(Cp936Test, LongTextsAreConvertedWhole) {
  std::string utf8;
  for (int i = 0; i < 500; ++i) utf8 += "数";
  const std::string cp936 = Utf8ToCp936(utf8);
  EXPECT_EQ(cp936.size(), 1000u);
  EXPECT_EQ(Cp936ToUtf8(cp936), utf8);
}

struct Case {
  const char* input;
  const char* output;
  friend void PrintTo(const Case& c, std::ostream* os) { *os << testing::PrintToString(std::string(c.input)); }
};

class ToCp936Test : public testing::TestWithParam<Case> {};

TEST_P(ToCp936Test, WhatCannotBeHeldBecomesAQuestionMark) {
  EXPECT_EQ(Utf8ToCp936(GetParam().input), GetParam().output);
}

INSTANTIATE_TEST_SUITE_P(Texts, ToCp936Test,
                         testing::Values(Case{"", ""}, Case{"2.5e+003", "2.5e+003"},
                                         Case{"a\xF0\x9F\x98\x80"
                                              "b",
                                              "a?b"},  // an emoji, stepped over whole
                                         Case{"a\xFF"
                                              "b",
                                              "a?b"},                // not UTF-8
                                         Case{"a\xE6\x95", "a?"}));  // cut off in a character

class ToUtf8Test : public testing::TestWithParam<Case> {};

TEST_P(ToUtf8Test, WhatIsNotCodePage936BecomesTheReplacementCharacter) {
  EXPECT_EQ(Cp936ToUtf8(GetParam().input), GetParam().output);
}

INSTANTIATE_TEST_SUITE_P(Texts, ToUtf8Test,
                         testing::Values(Case{"abc", "abc"},
                                         Case{"a\xFF"
                                              "b",
                                              "a\xEF\xBF\xBD"
                                              "b"},
                                         Case{"a\xCA", "a\xEF\xBF\xBD"}));

#ifdef _WIN32
// The Win32 host's edge: code page 936 to the system's UTF-16 and back.
struct WideCase {
  const char* cp936;
  const wchar_t* utf16;
  const char* back;  // what the UTF-16 text reads as again
  friend void PrintTo(const WideCase& c, std::ostream* os) { *os << testing::PrintToString(std::string(c.cp936)); }
};

class Utf16Test : public testing::TestWithParam<WideCase> {};

TEST_P(Utf16Test, CodePage936AndUtf16) {
  EXPECT_EQ(Cp936ToUtf16(GetParam().cp936), GetParam().utf16);
  EXPECT_EQ(Utf16ToCp936(GetParam().utf16), GetParam().back);
}

INSTANTIATE_TEST_SUITE_P(Texts, Utf16Test,
                         testing::Values(WideCase{"", L"", ""}, WideCase{"2.5e+003", L"2.5e+003", "2.5e+003"},
                                         WideCase{"\xC7\xEB\xBC\xFC\xC8\xEB\xD2\xBB\xB8\xF6\xCA\xFD\xA1\xA3",
                                                  L"\u8BF7\u952E\u5165\u4E00\u4E2A\u6570\u3002",
                                                  "\xC7\xEB\xBC\xFC\xC8\xEB\xD2\xBB\xB8\xF6\xCA\xFD\xA1\xA3"},
                                         WideCase{"a\xFF"
                                                  "b",
                                                  L"a\uFFFD"
                                                  "b",
                                                  "a?b"},                        // not code page 936
                                         WideCase{"a\xCA", L"a\uFFFD", "a?"}));  // cut off in a character

TEST(Utf16Test, WhatCodePage936CannotHoldIsOneQuestionMarkACharacter) {
  EXPECT_EQ(Utf16ToCp936(L"a\U0001F600b"), "a?b");  // a surrogate pair is one character
  EXPECT_EQ(Utf16ToCp936(L"a\xD800"
                         L"b"),
            "a?b");                         // a lone surrogate is none
  EXPECT_EQ(Utf16ToCp936(L"\xE000"), "?");  // private use: no character of the program's
}
#endif

}  // namespace
