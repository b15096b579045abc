#include "platform/qt/FixedFrame.h"

#include "platform/Styles.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

class MaximiseRefusal final : public QObject {
public:
  explicit MaximiseRefusal(QWidget* window) : QObject(window), m_window(window) {}

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == m_window && event->type() == QEvent::WindowStateChange &&
        (m_window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) != 0) {
      // Undone once the change has gone through, so the platform sees it as its own request's answer.
      QTimer::singleShot(0, this, [window = m_window] {
        if (window) window->setWindowState(window->windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
      });
    }
    return false;
  }

private:
  QPointer<QWidget> m_window;
};

}  // namespace

Qt::WindowFlags FixedFrameFlags(DWORD style) {
  Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
  if ((style & WS_MINIMIZEBOX) != 0) flags |= Qt::WindowMinimizeButtonHint;
  if ((style & WS_MAXIMIZEBOX) != 0) flags |= Qt::WindowMaximizeButtonHint;
  return flags;
}

void KeepFixedFrame(QWidget* window, DWORD style) {
  if ((style & WS_MAXIMIZEBOX) == 0) window->installEventFilter(new MaximiseRefusal(window));
}
