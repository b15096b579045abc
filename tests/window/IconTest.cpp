// The application icon as the windows draw it, decoded from the .ico file the
// program embeds.

#include "tests/window/WindowFixture.h"

#include "platform/Resources.h"
#include "platform/qt/QtIcon.h"
#include "res/ResourceIds.h"

#include <QTest>

class IconTest : public QObject {
  Q_OBJECT

private slots:
  void decodedAtBothSizes() {
    const HICON icon = IconHandle(FindIconResource(IDR_MAINFRAME));
    QVERIFY(icon != nullptr);
    const QList<QSize> sizes = IconToQIcon(icon).availableSizes();
    QVERIFY(sizes.contains(QSize(32, 32)) && sizes.contains(QSize(16, 16)));
    const QImage large = IconImage(icon, 32);
    QCOMPARE(large.size(), QSize(32, 32));
    QCOMPARE(qAlpha(large.pixel(0, 0)), 0);                // outside the pipe: transparent
    QCOMPARE(large.pixel(12, 16), qRgb(0, 0, 0xFF));        // the flow arrow
    QCOMPARE(large.pixel(3, 16), qRgb(0xC0, 0xC0, 0xC0));  // the flange's lit edge
    QCOMPARE(IconImage(icon, 16).size(), QSize(16, 16));
    QVERIFY(IconImage(nullptr, 32).isNull());
  }
};

KORVALE_WINDOW_TEST(IconTest);

#include "IconTest.moc"
