#include "platform/qt/DialogFont.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>
#include <QStringList>

namespace {

// Every family of the fonts the program carries, once registered.
QStringList& RegisteredCarriedFamilies() {
  static QStringList families;
  return families;
}

// The families of the font the program carries for a face, registered with Qt
// the first time the face is asked for; empty when it carries none.
QStringList CarriedFamilies(std::string_view faceName) {
  static QHash<QByteArray, QStringList> registered;
  const QByteArray key(faceName.data(), static_cast<qsizetype>(faceName.size()));
  if (const auto it = registered.constFind(key); it != registered.constEnd()) return *it;
  QStringList families;
  if (const FontResource* font = FindFontResource(faceName)) {
    // The bytes live as long as the program, so Qt may read them in place.
    const QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(font->fontFile.data()),
                                                    static_cast<qsizetype>(font->fontFile.size()));
    const int id = QFontDatabase::addApplicationFontFromData(data);
    if (id >= 0) families = QFontDatabase::applicationFontFamilies(id);
    RegisteredCarriedFamilies().append(families);
  }
  registered.insert(key, families);
  return families;
}

}  // namespace

QFont DialogFont(const DialogTemplate& tmpl) {
  // The template's Song face and its Latin name, on the fonts a Linux desktop has.
  static const QStringList song{QStringLiteral("AR PL UMing CN"), QStringLiteral("Noto Serif CJK SC"),
                                QStringLiteral("Noto Sans CJK SC")};
  static const bool substituted = [] {
    QFont::insertSubstitutions(QStringLiteral("宋体"), song);
    QFont::insertSubstitutions(QStringLiteral("SimSun"), song);
    return true;
  }();
  (void)substituted;

  const QString face = QString::fromUtf8(tmpl.faceName.data(), static_cast<qsizetype>(tmpl.faceName.size()));
  QFont font(face);
  if (!QFontDatabase::hasFamily(face)) {
    // The program's own copy of the face's glyphs comes first: it draws every
    // text of the templates without reading the installed font's large file.
    // The installed substitute follows for any other character a field shows.
    // Qt would first ask fontconfig for fallbacks of a face that is not
    // installed and then take the substitute anyway; naming it gets the same
    // font without that search.
    QStringList families = CarriedFamilies(tmpl.faceName);
    for (const QString& family : QFont::substitutes(face))
      if (QFontDatabase::hasFamily(family)) {
        families.append(family);
        break;
      }
    if (!families.isEmpty()) {
      families.append(face);
      font.setFamilies(families);
    }
  }
  // Points at 96 dpi, as the template's layout was made for; the device pixel
  // ratio and QT_SCALE_FACTOR then scale text and layout together.
  const int points = tmpl.pointSize > 0 ? tmpl.pointSize : 9;
  font.setPixelSize((points * 96 + 36) / 72);
  if (tmpl.weight > 0) font.setWeight(QFont::Weight(qBound(1, tmpl.weight, 1000)));
  font.setItalic(tmpl.italic);
  return font;
}

QFont TemplateTextFont(const QFont& dialogFont) {
  QFont font = dialogFont;
  const QStringList families = dialogFont.families();
  if (!families.isEmpty() && RegisteredCarriedFamilies().contains(families.front()))
    font.setStyleStrategy(QFont::NoFontMerging);
  return font;
}

DialogBaseUnits MeasureBaseUnits(const QFont& font) {
  const QFontMetrics metrics(font);
  const int letters = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  return BaseUnitsOfFont(letters, metrics.height());
}

QRect ToQRect(const CRect& rect) { return {rect.left, rect.top, rect.Width(), rect.Height()}; }
