// The Song glyphs the program carries for its templates' font: they cover
// every text the templates and the string table hold, they draw exactly as
// the installed font does, and anything else a field shows comes from the
// installed font.

#include "tests/window/WindowFixture.h"

#include "platform/Resources.h"
#include "platform/qt/DialogFont.h"
#include "res/ProgramResources.h"
#include "res/ResourceIds.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>

namespace {

const QString kCarriedFamily = QStringLiteral("Korvale Song");
const QString kInstalledFamily = QStringLiteral("AR PL UMing CN");

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The families the glyphs of `text` come from in `font`, sorted, each once
// (a layout lists its glyph runs in no particular order).
QStringList FamiliesDrawing(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  QStringList families;
  for (const QGlyphRun& run : layout.glyphRuns()) families.append(run.rawFont().familyName());
  families.sort();
  families.removeDuplicates();
  return families;
}

QImage Drawn(const QString& text, const QFont& font, qreal ratio) {
  QImage image(QSize(400, 20) * ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(QPointF(2, 15), text);
  return image;
}

const DialogTemplate& MainTemplate() { return *FindDialogTemplate(IDD_MAIN_DIALOG); }

}  // namespace

class DialogFontTest : public QObject {
  Q_OBJECT

private slots:
  void coversEveryTemplateText() {
    const FontResource* carried = FindFontResource("宋体");
    QVERIFY(carried != nullptr);
    const QRawFont raw(QByteArray(reinterpret_cast<const char*>(carried->fontFile.data()),
                                  static_cast<qsizetype>(carried->fontFile.size())),
                       12);
    QVERIFY(raw.isValid());
    QCOMPARE(raw.familyName(), kCarriedFamily);
    for (const DialogTemplate& tmpl : ProgramResources().dialogs)
      for (const DialogItemTemplate& item : tmpl.items)
        for (const char32_t c : Text(item.text).toUcs4())
          QVERIFY2(raw.supportsCharacter(c), qPrintable(Text(item.text) + ": U+" + QString::number(c, 16)));
    // The string table's: the sizing window's table and curve draw them in the templates' font.
    for (const StringResource& string : ProgramResources().strings)
      for (const char32_t c : Text(string.text).toUcs4())
        QVERIFY2(raw.supportsCharacter(c), qPrintable(Text(string.text) + ": U+" + QString::number(c, 16)));
    // Whatever a field holds in ASCII.
    for (char32_t c = 0x20; c < 0x7F; ++c) QVERIFY2(raw.supportsCharacter(c), qPrintable(QString::number(c, 16)));
  }

  void carriedGlyphsFirstThenTheInstalledFont() {
    if (!QFontDatabase::hasFamily(kInstalledFamily)) QSKIP("AR PL UMing CN is not installed");
    const QFont font = DialogFont(MainTemplate());
    QStringList families = font.families();
    for (QString& family : families) family = family.toCaseFolded();  // substitutes come folded
    QCOMPARE(families,
             QStringList({kCarriedFamily.toCaseFolded(), kInstalledFamily.toCaseFolded(), QStringLiteral("宋体")}));
    // A template text from the carried glyphs; characters they lack, such as
    // ideographs typed into a field, from the whole installed font.
    QCOMPARE(FamiliesDrawing(QStringLiteral("管段长度L"), font), QStringList{kCarriedFamily});
    QCOMPARE(FamiliesDrawing(QStringLiteral("国"), font), QStringList{kInstalledFamily});
    QCOMPARE(FamiliesDrawing(QStringLiteral("1.5国"), font), QStringList({kInstalledFamily, kCarriedFamily}));
  }

  void templateTextsNeedNoFallback() {
    const QFont dialog = DialogFont(MainTemplate());
    QVERIFY(TemplateTextFont(dialog).styleStrategy() & QFont::NoFontMerging);
    QVERIFY(!(dialog.styleStrategy() & QFont::NoFontMerging));  // what a field shows may need them
    // A font that does not start with the carried glyphs keeps its fallbacks.
    QFont installed = dialog;
    installed.setFamilies({kInstalledFamily});
    QVERIFY(!(TemplateTextFont(installed).styleStrategy() & QFont::NoFontMerging));
  }

  void drawsAsTheInstalledFont_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<qreal>("ratio");
    for (const DialogTemplate& tmpl : ProgramResources().dialogs)
      for (const DialogItemTemplate& item : tmpl.items) {
        if (item.text.empty()) continue;
        for (const qreal ratio : {1.0, 2.0})
          QTest::addRow("%d/%d x%g", tmpl.id, item.id, ratio) << Text(item.text) << ratio;
      }
    for (const StringResource& string : ProgramResources().strings)
      QTest::addRow("string %u", string.id) << Text(string.text) << 1.0;
    QTest::addRow("field digits") << QStringLiteral("-1.#IND 2.9073952879879 0.013") << 1.0;
  }

  // Same pixels: the glyphs were cut from the installed font with their
  // outlines, boxes and bitmaps, and the hinter measures them alike.
  void drawsAsTheInstalledFont() {
    QFETCH(QString, text);
    QFETCH(qreal, ratio);
    if (!QFontDatabase::hasFamily(kInstalledFamily)) QSKIP("AR PL UMing CN is not installed");
    const QFont carried = DialogFont(MainTemplate());
    QCOMPARE(QFontInfo(carried).family(), kCarriedFamily);
    QFont installed = carried;
    installed.setFamilies({kInstalledFamily});
    const QImage expected = Drawn(text, installed, ratio);
    QCOMPARE(Drawn(text, carried, ratio), expected);
    QCOMPARE(Drawn(text, TemplateTextFont(carried), ratio), expected);
  }
};

KORVALE_WINDOW_TEST(DialogFontTest);

#include "DialogFontTest.moc"
