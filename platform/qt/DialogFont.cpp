#include "platform/qt/DialogFont.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

namespace {

// Windows' MulDiv: a * b / c rounded to nearest, halves away from zero.
int MulDiv(int a, int b, int c) {
  const long long product = static_cast<long long>(a) * b;
  const long long half = c / 2;
  return static_cast<int>(product >= 0 ? (product + half) / c : (product - half) / c);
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
  // Qt would first ask fontconfig for fallbacks of a face that is not installed
  // and then take the substitute anyway; naming the installed substitute first
  // gets the same font without that search.
  const QStringList substitutes = QFont::substitutes(face);
  if (!substitutes.isEmpty() && !QFontDatabase::hasFamily(face)) {
    for (const QString& family : substitutes)
      if (QFontDatabase::hasFamily(family)) {
        font.setFamilies({family, face});
        break;
      }
  }
  // Points at 96 dpi, as the template's layout was made for; the device pixel
  // ratio and QT_SCALE_FACTOR then scale text and layout together.
  font.setPixelSize(MulDiv(tmpl.pointSize > 0 ? tmpl.pointSize : 9, 96, 72));
  if (tmpl.weight > 0) font.setWeight(QFont::Weight(qBound(1, tmpl.weight, 1000)));
  font.setItalic(tmpl.italic);
  return font;
}

DialogBaseUnits MeasureBaseUnits(const QFont& font) {
  const QFontMetrics metrics(font);
  const int letters = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  return {(letters / 26 + 1) / 2, metrics.height()};
}

QRect MapDialogRect(const DialogBaseUnits& units, int x, int y, int cx, int cy) {
  // Each of the four is converted on its own, as the dialog manager does: a
  // width is the width in dialog units converted, not the right edge minus the left.
  return {MulDiv(x, units.x, 4), MulDiv(y, units.y, 8), MulDiv(cx, units.x, 4), MulDiv(cy, units.y, 8)};
}
