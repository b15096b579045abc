// Every control of the two templates in pixels, at the 6 x 12 base units of
// the dialog font: the dialog manager converts each of x, y, width and height
// from dialog units on its own, rounding to nearest.

#include "tests/window/WindowFixture.h"

#include "platform/Resources.h"
#include "res/ResourceIds.h"

#include <QDialog>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QTest>

class PixelLayoutTest : public QObject {
  Q_OBJECT

private slots:
  void controls_data() {
    QTest::addColumn<UINT>("templateId");
    QTest::addColumn<int>("index");
    QTest::addColumn<QRect>("pixels");
    const auto row = [](UINT id, int index, QRect pixels) {
      QTest::addRow("%u/%d", id, index) << id << index << pixels;
    };
    // The calculator window; the labels 31/55/55/55/205/139 and the result
    // 271 px wide were the right edge minus the left.
    row(IDD_MAIN_DIALOG, 0, {38, 30, 411, 12});
    row(IDD_MAIN_DIALOG, 1, {47, 65, 32, 12});
    row(IDD_MAIN_DIALOG, 2, {23, 107, 56, 12});
    row(IDD_MAIN_DIALOG, 3, {23, 152, 56, 12});
    row(IDD_MAIN_DIALOG, 4, {23, 207, 56, 12});
    row(IDD_MAIN_DIALOG, 5, {78, 62, 60, 21});
    row(IDD_MAIN_DIALOG, 6, {78, 105, 60, 21});
    row(IDD_MAIN_DIALOG, 7, {78, 149, 60, 21});
    row(IDD_MAIN_DIALOG, 8, {78, 203, 60, 21});
    row(IDD_MAIN_DIALOG, 9, {78, 239, 75, 21});
    row(IDD_MAIN_DIALOG, 10, {185, 113, 206, 12});
    row(IDD_MAIN_DIALOG, 11, {179, 144, 272, 21});
    row(IDD_MAIN_DIALOG, 12, {308, 267, 140, 12});
    // The About box; the icon static takes the 32 x 32 of a large icon.
    row(IDD_ABOUTBOX, 0, {17, 26, 32, 32});
    row(IDD_ABOUTBOX, 1, {60, 15, 179, 12});
    row(IDD_ABOUTBOX, 2, {60, 38, 179, 12});
    row(IDD_ABOUTBOX, 3, {267, 11, 75, 21});
  }

  void controls() {
    QFETCH(UINT, templateId);
    QFETCH(int, index);
    QFETCH(QRect, pixels);
    const DialogTemplate& tmpl = *FindDialogTemplate(templateId);
    QtDialogHost host(nullptr, tmpl, nullptr);
    QCOMPARE(host.BaseUnits().x, 6);
    QCOMPARE(host.BaseUnits().y, 12);
    QCOMPARE(host.ControlAt(static_cast<std::size_t>(index))->geometry(), pixels);
  }

  void font() {
    const QFont desktopFont = QGuiApplication::font();
    QtDialogHost host(nullptr, *FindDialogTemplate(IDD_MAIN_DIALOG), nullptr);
    // The fields are made while the application holds the dialog's font; it
    // gets its own back, which message boxes and menus draw in.
    QCOMPARE(QGuiApplication::font(), desktopFont);
    QVERIFY(QGuiApplication::font() != host.Widget()->font());
    const QFontInfo info(host.Widget()->font());
    // The Song glyphs the program carries, unless the desktop has the face itself.
    QVERIFY2(info.family() == "Korvale Song" || QFontDatabase::hasFamily("宋体"), qPrintable(info.family()));
    QCOMPARE(info.pixelSize(), 12);
  }

  void windows_data() {
    QTest::addColumn<UINT>("templateId");
    QTest::addColumn<QSize>("client");
    QTest::newRow("calculator") << UINT{IDD_MAIN_DIALOG} << QSize(480, 300);
    QTest::newRow("about") << UINT{IDD_ABOUTBOX} << QSize(353, 83);  // 352.5 and 82.5 round up
  }

  void windows() {
    QFETCH(UINT, templateId);
    QFETCH(QSize, client);
    QtDialogHost host(nullptr, *FindDialogTemplate(templateId), nullptr);
    QCOMPARE(host.Widget()->size(), client);
    QCOMPARE(host.Widget()->minimumSize(), client);
    QCOMPARE(host.Widget()->maximumSize(), client);
  }
};

KORVALE_WINDOW_TEST(PixelLayoutTest);

#include "PixelLayoutTest.moc"
