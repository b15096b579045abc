#include "platform/qt/QtPaintContext.h"

#include "platform/CFont.h"
#include "platform/CPen.h"
#include "platform/Cp936.h"
#include "platform/TextAlign.h"
#include "platform/WindowSystem.h"
#include "platform/qt/DialogFont.h"
#include "platform/qt/QtIcon.h"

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

QFontMetrics QtPainting::Metrics() const {
  return m_surface == Surface::kPage ? m_painter.fontMetrics() : QFontMetrics(m_painter.font());
}

void QtPainting::DrawIcon(int x, int y, HICON icon) {
  if (m_surface == Surface::kPage) return;  // a sheet carries no icon
  const int size = AfxLargeIconSize();
  m_painter.drawImage(QRect(x, y, size, size), IconImage(icon, qRound(size * m_pixelRatio)));
}

void QtPainting::FillRect(const CRect& rect, COLORREF colour) {
  m_painter.fillRect(QRect(rect.left, rect.top, rect.Width(), rect.Height()), ToQColor(colour));
}

void QtPainting::Polyline(std::span<const CPoint> points, const CPen& pen) {
  QPolygon polygon;
  polygon.reserve(static_cast<qsizetype>(points.size()));
  for (const CPoint& point : points) polygon << QPoint(point.x, point.y);
  QPen qpen(ToQColor(pen.Colour()));
  qpen.setWidth(pen.Width() > 0 ? pen.Width() : 1);
  qpen.setStyle(ToQtStyle(pen.Style()));
  // Square ends cover the last pixel, as a device context's lines end; on paper a line ends where it is drawn to.
  qpen.setCapStyle(m_surface == Surface::kPage ? Qt::FlatCap : Qt::SquareCap);
  m_painter.save();
  m_painter.setPen(qpen);
  m_painter.drawPolyline(polygon);
  m_painter.restore();
}

void QtPainting::TextOut(CPoint at, std::string_view text, COLORREF colour, UINT align) {
  const QString shown = FromCp936(text);
  const QFontMetrics metrics = Metrics();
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

CSize QtPainting::GetTextExtent(std::string_view text) {
  const QFontMetrics metrics = Metrics();
  return {metrics.horizontalAdvance(FromCp936(text)), metrics.height()};
}

void QtPainting::SelectFont(const CFont& font) {
  const DialogTemplate face{.pointSize = 9, .faceName = font.FaceName()};
  QFont qfont = DialogFont(face);
  qfont.setPixelSize(font.Height() > 0 ? font.Height() : 1);
  qfont.setWeight(font.Weight() >= FW_BOLD ? QFont::Bold : QFont::Normal);
  // Outlines at a page's resolution, not hinted to a screen's pixels.
  if (m_surface == Surface::kPage) qfont.setHintingPreference(QFont::PreferNoHinting);
  m_painter.setFont(qfont);
}
