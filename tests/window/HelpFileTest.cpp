// The help file's path reaches the desktop's opener as the file system's
// bytes, also when they are not UTF-8 (a program file named in Latin-1).

#include "tests/window/WindowFixture.h"

#include "platform/CommandIds.h"
#include "platform/qt/QtWindowSystem.h"

#include <QDesktopServices>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <filesystem>
#include <fstream>
#include <string>

class HelpFileTest : public QObject {
  Q_OBJECT

public:
  Q_INVOKABLE void Open(const QUrl& url) { m_opened.push_back(url); }

private:
  QList<QUrl> m_opened;

private slots:
  void init() {
    m_opened.clear();
    QDesktopServices::setUrlHandler("file", this, "Open");
  }
  void cleanup() { QDesktopServices::unsetUrlHandler("file"); }

  void pathSurvivesAsBytes_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("encoded");  // how the name reads in the URL
    QTest::newRow("ASCII") << QByteArray("Pipe.HLP") << QByteArray("Pipe.HLP");
    QTest::newRow("UTF-8") << QByteArray("管段.HLP") << QByteArray("%E7%AE%A1%E6%AE%B5.HLP");
    QTest::newRow("Latin-1") << QByteArray("Pipe\xE9.HLP") << QByteArray("Pipe%E9.HLP");
    QTest::newRow("space and percent") << QByteArray("a b%.HLP") << QByteArray("a%20b%25.HLP");
  }

  void pathSurvivesAsBytes() {
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, encoded);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const std::string path = QFile::encodeName(dir.path()).toStdString() + "/" + name.toStdString();
    std::ofstream(path) << "help";
    QVERIFY(QtWindowSystem::DesktopHelpEngine(path, HELP_CONTEXT, 0x20066));
    QCOMPARE(m_opened.size(), 1);
    const QByteArray url = m_opened.front().toEncoded();
    QVERIFY2(url.endsWith("/" + encoded), url.constData());
    QCOMPARE(QByteArray::fromPercentEncoding(url.mid(int(sizeof "file://") - 1)).toStdString(), path);
    // The temporary folder cannot remove a name that is not UTF-8 by itself.
    std::filesystem::remove(path);
  }

  void missingFileIsAFailure() {
    QTemporaryDir dir;
    const std::string path = QFile::encodeName(dir.path()).toStdString() + "/Pipe\xE9.HLP";
    QVERIFY(!QtWindowSystem::DesktopHelpEngine(path, HELP_CONTEXT, 0x20066));
    QVERIFY(!QtWindowSystem::DesktopHelpEngine("", HELP_CONTEXT, 0x20066));
    QVERIFY(m_opened.isEmpty());
  }
};

KORVALE_WINDOW_TEST(HelpFileTest);

#include "HelpFileTest.moc"
