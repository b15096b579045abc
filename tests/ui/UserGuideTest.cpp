#include "ui/UserGuide.h"

#include <gtest/gtest.h>

namespace {

TEST(UserGuide, IsWhereTheInstallationPutsIt) {
#ifdef _WIN32
  EXPECT_EQ(UserGuidePath("C:\\Users\\李\\AppData\\Local\\Programs\\Korvale\\korvale.exe"),
            "C:\\Users\\李\\AppData\\Local\\Programs\\Korvale\\使用说明.txt");
  EXPECT_EQ(UserGuidePath("D:/portable/korvale.exe"), "D:/portable/使用说明.txt");
#else
  EXPECT_EQ(UserGuidePath("/usr/bin/korvale"), "/usr/share/doc/korvale/使用说明.txt");
  EXPECT_EQ(UserGuidePath("/opt/管网/bin/korvale"), "/opt/管网/share/doc/korvale/使用说明.txt");
  EXPECT_EQ(UserGuidePath("/korvale"), "/../share/doc/korvale/使用说明.txt");
  EXPECT_EQ(UserGuidePath("bin/korvale"), "bin/../share/doc/korvale/使用说明.txt");
#endif
  EXPECT_EQ(UserGuidePath(""), "");
}

}  // namespace
