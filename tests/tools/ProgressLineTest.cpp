// The progress line: when it is drawn and what it says. How the tool draws it
// is ProgressOnTerminalTest.cpp's (POSIX) and ConsoleTest.cpp's (Windows).
#include "tools/korvale-batch/ProgressLine.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ProgressLine, FirstAfterASecondThenAFewTimesASecond) {
  ProgressLine progress(200'000'000);
  EXPECT_EQ(progress.Update(1000, 1'000'000, 0.5), "");
  EXPECT_FALSE(progress.shown());
  EXPECT_EQ(progress.Update(50000, 30'000'000, 1.0), "korvale-batch: 50000 rows, 30.0 MB done, 30.0 MB/s, 15%");
  EXPECT_TRUE(progress.shown());
  EXPECT_EQ(progress.Update(60000, 33'000'000, 1.1), "");
  EXPECT_EQ(progress.Update(80000, 199'999'999, 1.3), "korvale-batch: 80000 rows, 200.0 MB done, 153.8 MB/s, 99%");
  progress.Hidden();
  EXPECT_FALSE(progress.shown());
}

TEST(ProgressLine, NoPercentageWithoutASize) {
  ProgressLine progress(0);
  EXPECT_EQ(progress.Update(7, 2'500'000, 2.0), "korvale-batch: 7 rows, 2.5 MB done, 1.2 MB/s");
}

}  // namespace
