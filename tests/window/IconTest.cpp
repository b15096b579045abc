// Icons as the windows draw them, decoded from .ico files: one small file for
// each kind of image an .ico holds, and the icon the program ships.

#include "tests/window/WindowFixture.h"

#include "platform/Resources.h"
#include "platform/qt/QtIcon.h"
#include "res/ResourceIds.h"

#include <QBuffer>
#include <QTest>

#include <cstdint>
#include <deque>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// The picture every bitmap case draws, 3 x 2 so rows need padding and their
// bottom-up order shows: top row red, green, cut out by the mask; bottom row
// blue, white, black.
constexpr QRgb kCut = 0;
const QRgb kPicture[2][3] = {{qRgb(255, 0, 0), qRgb(0, 255, 0), kCut},
                             {qRgb(0, 0, 255), qRgb(255, 255, 255), qRgb(0, 0, 0)}};

// The picture in two colours: white where red or green shows, black elsewhere.
QRgb InTwoColours(QRgb colour) {
  return qRed(colour) != 0 || qGreen(colour) != 0 ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
}

void Put16(Bytes& out, unsigned value) {
  out.push_back(static_cast<unsigned char>(value & 0xFF));
  out.push_back(static_cast<unsigned char>((value >> 8) & 0xFF));
}

void Put32(Bytes& out, std::uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

void PadRow(Bytes& out, std::size_t rowStart) {
  while ((out.size() - rowStart) % 4 != 0) out.push_back(0);
}

// An .ico file of one image.
Bytes IcoFile(const Bytes& image, int width, int height) {
  Bytes file;
  Put16(file, 0);
  Put16(file, 1);  // an icon
  Put16(file, 1);  // one image
  file.push_back(static_cast<unsigned char>(width));
  file.push_back(static_cast<unsigned char>(height));
  file.push_back(0);
  file.push_back(0);
  Put16(file, 1);
  Put16(file, 32);
  Put32(file, static_cast<std::uint32_t>(image.size()));
  Put32(file, 6 + 16);
  file.insert(file.end(), image.begin(), image.end());
  return file;
}

// A bitmap image of kPicture at `bitCount` bits: the header, the palette for
// up to 8 bits, the colour rows bottom-up and the mask, which cuts out the
// top right pixel (and, for 32 bits, which carry their own alpha, is ignored).
Bytes BitmapImage(unsigned bitCount) {
  const std::vector<QRgb> palette = bitCount == 1 ? std::vector<QRgb>{qRgb(0, 0, 0), qRgb(255, 255, 255)}
                                                  : std::vector<QRgb>{qRgb(0, 0, 0), qRgb(255, 0, 0), qRgb(0, 255, 0),
                                                                      qRgb(0, 0, 255), qRgb(255, 255, 255)};
  const auto index = [&](QRgb colour) {
    for (std::size_t i = 0; i < palette.size(); ++i)
      if (palette[i] == colour) return static_cast<unsigned>(i);
    return 0u;
  };
  Bytes image;
  Put32(image, 40);
  Put32(image, 3);
  Put32(image, 2 * 2);  // colour rows and mask rows
  Put16(image, 1);
  Put16(image, bitCount);
  for (int i = 0; i < 6; ++i) Put32(image, 0);  // no compression, no sizes; every palette colour used
  if (bitCount <= 8) {
    for (QRgb colour : palette) {
      image.push_back(static_cast<unsigned char>(qBlue(colour)));
      image.push_back(static_cast<unsigned char>(qGreen(colour)));
      image.push_back(static_cast<unsigned char>(qRed(colour)));
      image.push_back(0);
    }
    for (std::size_t i = palette.size(); i < (std::size_t{1} << bitCount); ++i) Put32(image, 0);
  }
  for (int y = 1; y >= 0; --y) {
    const std::size_t rowStart = image.size();
    unsigned bits = 0;
    for (int x = 0; x < 3; ++x) {
      // The cut-out pixel's colour is whatever lies there; the mask decides.
      const QRgb colour = kPicture[y][x] == kCut ? qRgb(255, 255, 255) : kPicture[y][x];
      if (bitCount == 1) {
        bits |= (InTwoColours(colour) == qRgb(255, 255, 255) ? 1u : 0u) << (7 - x);
      } else if (bitCount == 8) {
        image.push_back(static_cast<unsigned char>(index(colour)));
      } else {
        image.push_back(static_cast<unsigned char>(qBlue(colour)));
        image.push_back(static_cast<unsigned char>(qGreen(colour)));
        image.push_back(static_cast<unsigned char>(qRed(colour)));
        if (bitCount == 32) image.push_back(kPicture[y][x] == kCut ? 0 : 0xFF);
      }
    }
    if (bitCount == 1) image.push_back(static_cast<unsigned char>(bits));
    PadRow(image, rowStart);
  }
  for (int y = 1; y >= 0; --y) {
    const std::size_t rowStart = image.size();
    // 32 bits: the mask would cut out the bottom left pixel, and must not.
    const unsigned cut = bitCount == 32 ? (y == 1 ? 0x80u : 0u) : (y == 0 ? 0x20u : 0u);
    image.push_back(static_cast<unsigned char>(cut));
    PadRow(image, rowStart);
  }
  return image;
}

// The picture as a PNG image, with an alpha channel of its own.
Bytes PngImage() {
  QImage picture(3, 2, QImage::Format_ARGB32);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) picture.setPixel(x, y, kPicture[y][x]);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "PNG");
  return Bytes(png.begin(), png.end());
}

// An icon of `file`, as a row's datum. Every icon stays as long as the
// program: the decoded images are kept by handle.
quintptr Keep(Bytes file) {
  static std::deque<Bytes> files;
  static std::deque<IconResource> icons;
  files.push_back(std::move(file));
  icons.push_back({0, files.back()});
  return reinterpret_cast<quintptr>(IconHandle(&icons.back()));
}

HICON Fetched(quintptr icon) { return reinterpret_cast<HICON>(icon); }

QString Hex(QRgb colour) { return QString::number(colour, 16); }

}  // namespace

class IconTest : public QObject {
  Q_OBJECT

private slots:
  void decodesEveryKindOfImage_data() {
    QTest::addColumn<quintptr>("icon");
    QTest::addColumn<bool>("blackAndWhite");
    QTest::newRow("1-bit palette") << Keep(IcoFile(BitmapImage(1), 3, 2)) << true;
    QTest::newRow("8-bit palette") << Keep(IcoFile(BitmapImage(8), 3, 2)) << false;
    QTest::newRow("24-bit") << Keep(IcoFile(BitmapImage(24), 3, 2)) << false;
    QTest::newRow("32-bit with alpha") << Keep(IcoFile(BitmapImage(32), 3, 2)) << false;
    QTest::newRow("PNG") << Keep(IcoFile(PngImage(), 3, 2)) << false;
  }
  void decodesEveryKindOfImage() {
    QFETCH(quintptr, icon);
    QFETCH(bool, blackAndWhite);
    const QImage image = IconImage(Fetched(icon), 3).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.size(), QSize(3, 2));
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 3; ++x) {
        QRgb expected = kPicture[y][x];
        if (blackAndWhite && expected != kCut) expected = InTwoColours(expected);
        const QRgb got = image.pixel(x, y);
        if (expected == kCut)
          QVERIFY2(qAlpha(got) == 0, qPrintable(QString("pixel %1,%2 is %3").arg(x).arg(y).arg(Hex(got))));
        else
          QVERIFY2(got == expected,
                   qPrintable(QString("pixel %1,%2 is %3, not %4").arg(x).arg(y).arg(Hex(got), Hex(expected))));
      }
  }

  void aDamagedFileGivesNoImage_data() {
    QTest::addColumn<quintptr>("icon");
    Bytes cut = IcoFile(BitmapImage(24), 3, 2);
    cut.resize(6 + 16 + 40 + 4);  // the colour rows cut off
    QTest::newRow("rows cut off") << Keep(cut);
    Bytes badDepth = IcoFile(BitmapImage(24), 3, 2);
    badDepth[6 + 16 + 14] = 7;  // no such bit count
    QTest::newRow("no such bit count") << Keep(badDepth);
    QTest::newRow("not an icon file") << Keep(Bytes{'G', 'I', 'F', '8', '9', 'a'});
    QTest::newRow("no handle") << quintptr{0};
  }
  void aDamagedFileGivesNoImage() {
    QFETCH(quintptr, icon);
    QVERIFY(IconImage(Fetched(icon), 32).isNull());
    QVERIFY(IconToQIcon(Fetched(icon)).isNull());
  }

  void theShippedIconDecodesAtBothSizes() {
    const HICON icon = IconHandle(FindIconResource(IDR_MAINFRAME));
    QVERIFY(icon != nullptr);
    const QList<QSize> sizes = IconToQIcon(icon).availableSizes();
    QVERIFY(sizes.contains(QSize(32, 32)) && sizes.contains(QSize(16, 16)));
    for (const int size : {32, 16}) {
      const QImage image = IconImage(icon, size);
      QCOMPARE(image.size(), QSize(size, size));
      // A picture on a transparent ground: both kinds of pixels are there.
      bool transparent = false, opaque = false;
      for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) (qAlpha(image.pixel(x, y)) == 0 ? transparent : opaque) = true;
      QVERIFY(transparent && opaque);
    }
  }
};

KORVALE_WINDOW_TEST(IconTest);

#include "IconTest.moc"
