#include "platform/qt/print/QtPrintPainting.h"

#include "platform/CPen.h"
#include "platform/Cp936.h"
#include "platform/Resources.h"
#include "platform/TextAlign.h"
#include "platform/qt/DialogFont.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QPolygon>

namespace {

QColor ToQColor(COLORREF colour) {
  return QColor(static_cast<int>(GetRValue(colour)), static_cast<int>(GetGValue(colour)),
                static_cast<int>(GetBValue(colour)));
}

QString FromCp936(std::string_view text) { return QString::fromStdString(Cp936ToUtf8(text)); }

Qt::PenStyle ToQtStyle(int style) {
  switch (style) {
    case PS_DASH: return Qt::DashLine;
    case PS_DOT: return Qt::DotLine;
    default: return Qt::SolidLine;
  }
}

}  // namespace

QtPrintPainting::QtPrintPainting(QPainter& painter, const CFont& font) : m_painter(painter) { SelectFont(font); }

void QtPrintPainting::SelectFont(const CFont& font) {
  // The face as a template names it, with the program's glyphs first and the system's after.
  const DialogTemplate face{.pointSize = 9, .faceName = font.FaceName()};
  QFont qfont = DialogFont(face);
  qfont.setPixelSize(font.Height() > 0 ? font.Height() : 1);
  qfont.setWeight(font.Weight() >= FW_BOLD ? QFont::Bold : QFont::Normal);
  // Outlines at the device's resolution, not hinted to a screen's pixels.
  qfont.setHintingPreference(QFont::PreferNoHinting);
  m_painter.setFont(qfont);
}

void QtPrintPainting::DrawIcon(int, int, HICON) {}  // a sheet carries no icon

void QtPrintPainting::FillRect(const CRect& rect, COLORREF colour) {
  m_painter.fillRect(QRect(rect.left, rect.top, rect.Width(), rect.Height()), ToQColor(colour));
}

void QtPrintPainting::Polyline(std::span<const CPoint> points, const CPen& pen) {
  QPolygon polygon;
  polygon.reserve(static_cast<qsizetype>(points.size()));
  for (const CPoint& point : points) polygon << QPoint(point.x, point.y);
  QPen qpen(ToQColor(pen.Colour()));
  qpen.setWidth(pen.Width() > 0 ? pen.Width() : 1);
  qpen.setStyle(ToQtStyle(pen.Style()));
  qpen.setCapStyle(Qt::FlatCap);
  m_painter.save();
  m_painter.setPen(qpen);
  m_painter.drawPolyline(polygon);
  m_painter.restore();
}

void QtPrintPainting::TextOut(CPoint at, std::string_view text, COLORREF colour, UINT align) {
  const QString shown = FromCp936(text);
  const QFontMetrics metrics = m_painter.fontMetrics();
  int x = at.x;
  switch (align & TA_HORIZONTAL_MASK) {
    case TA_RIGHT: x -= metrics.horizontalAdvance(shown); break;
    case TA_CENTER: x -= metrics.horizontalAdvance(shown) / 2; break;
    default: break;
  }
  const int baseline = (align & TA_BOTTOM) != 0 ? at.y - metrics.descent() : at.y + metrics.ascent();
  m_painter.save();
  m_painter.setPen(ToQColor(colour));
  m_painter.drawText(QPoint(x, baseline), shown);
  m_painter.restore();
}

CSize QtPrintPainting::GetTextExtent(std::string_view text) {
  const QFontMetrics metrics = m_painter.fontMetrics();
  return {metrics.horizontalAdvance(FromCp936(text)), metrics.height()};
}
