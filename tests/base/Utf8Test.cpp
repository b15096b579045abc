// The one UTF-8 reader, strict and lenient, and on Windows the UTF-16
// conversions with their strict variant.
#include "base/Utf8.h"

#if defined(_WIN32)
#include "base/windows/Utf16.h"
#endif

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

struct Utf8Case {
  const char* name;
  std::string text;
  bool wellFormed;    // strictly
  std::size_t whole;  // bytes ending on a whole character
};

const Utf8Case kCases[] = {
    {"Ascii", "L,n,D,Q", true, 7},
    {"Chinese", "\xE7\xAE\xA1\xE7\xBD\x91", true, 6},
    {"CutAfterLead", "a\xE7", false, 1},
    {"CutAfterOneContinuation", "a\xE7\xAE", false, 1},
    {"CutFourByte", "\xF0\x9F\x9A", false, 0},
    {"WholeFourByte", "\xF0\x9F\x9A\xB0", true, 4},
    // Lenient reading lets these through as characters; the strict one refuses them.
    {"Overlong", "\xC0\x80", false, 2},
    {"Surrogate", "\xED\xA0\x80", false, 3},
    {"StrayContinuations", "\x80\x80\x80\x80", false, 4},
    {"LoneInvalidLead", "a\xFF", false, 2},
};

class Utf8 : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8, StrictAndLenientReadings) {
  const Utf8Case& c = GetParam();
  EXPECT_EQ(IsWellFormedUtf8(c.text), c.wellFormed);
  EXPECT_EQ(WholeUtf8Prefix(c.text), c.whole);
}

INSTANTIATE_TEST_SUITE_P(Cases, Utf8, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Utf8Case>& info) { return info.param.name; });

TEST(Utf8Lenient, StepsOverARefusedCharacterWhole) {
  EXPECT_EQ(Utf8SequenceLength("\xE7\xAE\xA1x"), 3u);
  EXPECT_EQ(Utf8SequenceLength("\xE7x"), 1u);  // no character: one byte
  EXPECT_TRUE(IsCutUtf8Sequence("\xE7\xAE"));
  EXPECT_FALSE(IsCutUtf8Sequence("\xE7x"));
}

#if defined(_WIN32)
TEST(Utf16, StrictRefusesWhatLenientReplaces) {
  std::wstring wide;
  EXPECT_TRUE(StrictUtf8ToUtf16("\xE7\xAE\xA1.csv", wide));
  EXPECT_EQ(wide, L"\u7BA1.csv");
  EXPECT_FALSE(StrictUtf8ToUtf16("a\xFF.csv", wide));
  EXPECT_TRUE(wide.empty());
  EXPECT_EQ(Utf8ToUtf16("a\xFF"), std::wstring(L"a\uFFFD"));
  EXPECT_EQ(Utf16ToUtf8(L"\u7BA1"), "\xE7\xAE\xA1");
}

TEST(Utf16, IntoABufferAllocatesNothingAndSaysWhenItDoesNotFit) {
  wchar_t wide[4];
  EXPECT_EQ(Utf8ToUtf16("ab\xE7\xAE\xA1", wide, 4), 3u);
  EXPECT_EQ(std::wstring_view(wide, 3), L"ab\u7BA1");
  EXPECT_EQ(Utf8ToUtf16("abcde", wide, 4), 0u);
  char narrow[3];
  EXPECT_EQ(Utf16ToUtf8(L"\u7BA1", narrow, 3), 3u);
  EXPECT_EQ(Utf16ToUtf8(L"\u7BA1", narrow, 2), 0u);
}
#endif

}  // namespace
