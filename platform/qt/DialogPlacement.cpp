#include "platform/qt/DialogPlacement.h"

#include "platform/CWinApp.h"
#include "platform/CWnd.h"
#include "platform/qt/QtDialogHost.h"
#include "platform/qt/WindowManagerFrame.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <optional>

void PlaceDialog(QWidget* window, QWidget* owner, const CWnd* dialog) {
  QWidget* reference = owner != nullptr && owner->isVisible() && !owner->isMinimized() ? owner : nullptr;
  QScreen* screen = nullptr;
  QRect centre;
  // The rule works on window rectangles, frame included: the frame the window
  // manager reports for this window before it is shown, else the owner's as a
  // stand-in; zero without a window manager.
  std::optional<QMargins> frame = WindowManagerFrame(window);
  if (reference != nullptr) {
    screen = reference->screen();
    centre = reference->frameGeometry();
    if (!frame) frame = reference->windowHandle() != nullptr ? reference->windowHandle()->frameMargins() : QMargins();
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

  const QSize size = window->size().grownBy(frame.value_or(QMargins()));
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
  // The client area goes inside the frame placed there.
  const QMargins margins = frame.value_or(QMargins());
  window->setGeometry(QRect(QPoint(left + margins.left(), top + margins.top()), window->size()));
}
