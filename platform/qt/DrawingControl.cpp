#include "platform/qt/DrawingControl.h"

#include <QPainter>
#include <QWidget>

#include <utility>

namespace {

class DrawingSurface final : public QWidget {
public:
  DrawingSurface(QWidget* parent, DrawingPaint paint) : QWidget(parent), m_paint(std::move(paint)) {
    // Every pixel is the dialog's to draw: no background of the toolkit's first.
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    m_paint(this, painter);
  }

private:
  DrawingPaint m_paint;
};

}  // namespace

QWidget* CreateDrawingControl(QWidget* dialog, DrawingPaint paint) {
  return new DrawingSurface(dialog, std::move(paint));
}
