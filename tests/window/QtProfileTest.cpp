// The profile on Qt, where its settings file lies and how a spoilt or
// unwritable one is met; in the window contract's program, whose entry point
// (QtHostContract.cpp) gives every run a settings folder of its own.
#include "platform/CWinApp.h"
#include "platform/Cp936.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

namespace {

// The profile's file on Linux, where the user's settings are looked for, in
// UTF-8 and readable by any INI reader; its folder is made when first written.
TEST(QtProfile, TheSettingsFileIsTheProgramsOwnUnderXdgConfigHome) {
  CWinApp& app = *AfxGetApp();
  ASSERT_TRUE(app.WriteProfileString("Sizing", "Series", Utf8ToCp936("PE100 SDR17 管").c_str()));
  const QString file = qEnvironmentVariable("XDG_CONFIG_HOME") + "/Pipe/Pipe.ini";
  QFile written(file);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << file.toStdString();
  const QByteArray bytes = written.readAll();
  EXPECT_TRUE(bytes.contains("[Sizing]")) << bytes.toStdString();
  EXPECT_TRUE(bytes.contains("Series=PE100 SDR17 \xe7\xae\xa1") || bytes.contains("Series=PE100 SDR17 管"))
      << bytes.toStdString();
  // Read again from the file, as the next run reads it.
  EXPECT_EQ(QSettings(file, QSettings::IniFormat).value("Sizing/Series").toString(), QString("PE100 SDR17 管"));
}

// A settings file spoilt by hand reads as what could be read of it; a write
// makes it anew (with a diagnostic line that names it).
TEST(QtProfile, ASpoiltSettingsFileIsWrittenAnew) {
  const QString file = qEnvironmentVariable("XDG_CONFIG_HOME") + "/Pipe/Pipe.ini";
  CWinApp& app = *AfxGetApp();
  ASSERT_TRUE(app.WriteProfileString("Spoilt", "Entry", "before"));
  QFile spoilt(file);
  ASSERT_TRUE(spoilt.open(QIODevice::WriteOnly | QIODevice::Truncate));
  static constexpr char kSpoilt[] = "\xff\xfe[Spoilt\n=\n\0garbage\n";
  spoilt.write(kSpoilt, sizeof kSpoilt - 1);
  spoilt.close();
  EXPECT_EQ(app.GetProfileString("Spoilt", "Entry", "none"), "none");
  EXPECT_TRUE(app.WriteProfileString("Spoilt", "Entry", "after"));
  EXPECT_EQ(app.GetProfileString("Spoilt", "Entry", "none"), "after");
  EXPECT_EQ(QSettings(file, QSettings::IniFormat).status(), QSettings::NoError);
}

// A settings file that cannot be written (its folder is a file) is a failure, not a crash.
TEST(QtProfile, AWriteThatCannotLandFails) {
  const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
  QTemporaryDir blocked;
  QFile blocker(blocked.path() + "/Pipe");
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  qputenv("XDG_CONFIG_HOME", blocked.path().toLocal8Bit());
  CWinApp& app = *AfxGetApp();
  EXPECT_FALSE(app.WriteProfileString("Sizing", "Series", "nominal"));
  EXPECT_EQ(app.GetProfileString("Sizing", "Series", "none"), "none");
  qputenv("XDG_CONFIG_HOME", saved);
}

}  // namespace
