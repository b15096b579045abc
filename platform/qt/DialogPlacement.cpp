#include "platform/qt/DialogPlacement.h"

#include "platform/DialogPlacement.h"
#include "platform/qt/QtHandles.h"
#include "platform/qt/WindowManagerFrame.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <optional>

namespace {

CRect ToCRect(const QRect& rect) {
  return {rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

// The desktop as Qt shows it: window rectangles are frame geometries.
class QtPlacementDesktop final : public PlacementDesktop {
public:
  bool IsVisible(HWND window) override { return WidgetOfHandle(window)->isVisible(); }
  bool IsIconic(HWND window) override { return WidgetOfHandle(window)->isMinimized(); }
  CRect WindowRect(HWND window) override { return ToCRect(WidgetOfHandle(window)->frameGeometry()); }
  CRect WorkArea(HWND window) override {
    QScreen* screen = window != nullptr ? WidgetOfHandle(window)->screen() : QGuiApplication::primaryScreen();
    return screen != nullptr ? ToCRect(screen->availableGeometry()) : CRect{};
  }
};

}  // namespace

void PlaceDialog(QWidget* window, QWidget* owner, const CWnd* dialog) {
  if (QGuiApplication::primaryScreen() == nullptr) return;
  // The rule works on window rectangles, frame included: the frame the window
  // manager reports for this window before it is shown, else that of the
  // owner it opens over as a stand-in; zero without a window manager.
  std::optional<QMargins> frame = WindowManagerFrame(window);
  if (!frame && owner != nullptr && owner->isVisible() && !owner->isMinimized())
    frame = owner->windowHandle() != nullptr ? owner->windowHandle()->frameMargins() : QMargins();
  const QMargins margins = frame.value_or(QMargins());
  const QSize size = window->size().grownBy(margins);

  QtPlacementDesktop desktop;
  const CPoint at = DialogPosition({size.width(), size.height()}, HandleOfWidget(owner), *dialog, desktop);
  // The client area goes inside the frame placed there.
  window->setGeometry(QRect(QPoint(at.x + margins.left(), at.y + margins.top()), window->size()));
}
