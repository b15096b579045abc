#include "platform/qt/DialogPlacement.h"

#include "platform/CWinApp.h"
#include "platform/CWnd.h"
#include "platform/qt/QtDialogHost.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

void PlaceDialog(QWidget* window, QWidget* owner, const CWnd* dialog) {
  QWidget* reference = owner != nullptr && owner->isVisible() && !owner->isMinimized() ? owner : nullptr;
  QScreen* screen = nullptr;
  QRect centre;
  // The frame as far as the platform knows it before the window is shown; a
  // window manager tells only once the window is mapped, and then the owner's
  // frame stands in for this one's.
  window->winId();
  QMargins frame = window->windowHandle() != nullptr ? window->windowHandle()->frameMargins() : QMargins();
  if (reference != nullptr) {
    screen = reference->screen();
    centre = reference->frameGeometry();
    if (frame.isNull()) {
      const QRect outer = reference->frameGeometry();
      const QRect inner = reference->geometry();
      frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                       outer.bottom() - inner.bottom());
    }
  } else {
    CWinApp* app = AfxGetApp();
    CWnd* mainWnd = app != nullptr ? app->m_pMainWnd : nullptr;
    QWidget* mainWidget =
        mainWnd != nullptr && mainWnd != dialog ? QtDialogHost::ToWidget(mainWnd->GetSafeHwnd()) : nullptr;
    screen = mainWidget != nullptr && mainWidget->isVisible() ? mainWidget->screen() : QGuiApplication::primaryScreen();
  }
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  if (reference == nullptr) centre = area;

  const QSize size = window->size().grownBy(frame);
  // The rule works on rectangles whose right and bottom lie just outside them:
  // left = (centre.left + centre.right) / 2 - width / 2, truncating, and the same for top.
  const int centreRight = centre.left() + centre.width();
  const int centreBottom = centre.top() + centre.height();
  int left = (centre.left() + centreRight) / 2 - size.width() / 2;
  int top = (centre.top() + centreBottom) / 2 - size.height() / 2;
  const int areaRight = area.left() + area.width();
  const int areaBottom = area.top() + area.height();
  if (left < area.left())
    left = area.left();
  else if (left + size.width() > areaRight)
    left = areaRight - size.width();
  if (top < area.top())
    top = area.top();
  else if (top + size.height() > areaBottom)
    top = areaBottom - size.height();
  window->move(left, top);
}
