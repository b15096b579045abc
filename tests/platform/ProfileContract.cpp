// What every windowing layer's profile keeps (CWinApp::GetProfileString and
// the others), through the application object as a program reaches it. Each
// test program gives it a profile of its own: a fresh settings folder, prefix
// or memory. Each row writes to a section of its own.
#include "platform/CWinApp.h"
#include "platform/Cp936.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ProfileContract : public testing::Test {
protected:
  CWinApp& app = *AfxGetApp();
};

TEST_F(ProfileContract, AnEntryNeverWrittenReadsAsTheDefault) {
  EXPECT_EQ(app.GetProfileString("Never", "Written"), "");
  EXPECT_EQ(app.GetProfileString("Never", "Written", "nominal"), "nominal");
  EXPECT_EQ(app.GetProfileInt("Never", "Written", 7), 7u);
}

TEST_F(ProfileContract, ATextReadsBackAsWrittenAndASecondWriteReplacesIt) {
  const std::string series = Utf8ToCp936("PE100 SDR17 （GB/T 13663.2-2018）");
  ASSERT_TRUE(app.WriteProfileString("Texts", "Series", series.c_str()));
  EXPECT_EQ(app.GetProfileString("Texts", "Series"), series);
  ASSERT_TRUE(app.WriteProfileString("Texts", "Series", "nominal"));
  EXPECT_EQ(app.GetProfileString("Texts", "Series", "x"), "nominal");
  // Written empty is not absent.
  ASSERT_TRUE(app.WriteProfileString("Texts", "Empty", ""));
  EXPECT_EQ(app.GetProfileString("Texts", "Empty", "x"), "");
  // Characters an initialisation file or a settings file could take for its own.
  const std::string marks = "a=b; [c] #d, e/f \\g";
  ASSERT_TRUE(app.WriteProfileString("Texts", "Marks", marks.c_str()));
  EXPECT_EQ(app.GetProfileString("Texts", "Marks"), marks);
}

TEST_F(ProfileContract, SectionsAndEntriesAreApart) {
  ASSERT_TRUE(app.WriteProfileString("Apart1", "Entry", "one"));
  ASSERT_TRUE(app.WriteProfileString("Apart2", "Entry", "two"));
  ASSERT_TRUE(app.WriteProfileString("Apart1", "Other", "three"));
  EXPECT_EQ(app.GetProfileString("Apart1", "Entry"), "one");
  EXPECT_EQ(app.GetProfileString("Apart2", "Entry"), "two");
  EXPECT_EQ(app.GetProfileString("Apart1", "Other"), "three");
}

TEST_F(ProfileContract, ANullValueRemovesTheEntry) {
  ASSERT_TRUE(app.WriteProfileString("Removed", "Entry", "there"));
  ASSERT_TRUE(app.WriteProfileString("Removed", "Entry", nullptr));
  EXPECT_EQ(app.GetProfileString("Removed", "Entry", "gone"), "gone");
  // Removing what is not there is no failure.
  EXPECT_TRUE(app.WriteProfileString("Removed", "Never", nullptr));
}

TEST_F(ProfileContract, NumbersReadBack) {
  for (const int value : {0, 1, 42, -1, 2147483647}) {
    ASSERT_TRUE(app.WriteProfileInt("Numbers", "Value", value));
    EXPECT_EQ(app.GetProfileInt("Numbers", "Value", 5), static_cast<UINT>(value)) << value;
  }
  // A text that is no number reads as the default.
  ASSERT_TRUE(app.WriteProfileString("Numbers", "Text", "abc"));
  EXPECT_EQ(app.GetProfileInt("Numbers", "Text", 5), 5u);
}

}  // namespace
