#pragma once

#include "platform/CMenu.h"
#include "platform/DialogKeys.h"
#include "platform/ModalWindow.h"
#include "platform/Resources.h"
#include "platform/qt/DialogControls.h"
#include "platform/qt/DialogFont.h"
#include "platform/qt/QtHandles.h"
#include "platform/qt/QtPaintContext.h"

#include <QFont>
#include <QPointer>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CWnd;
class QDialog;
class QEvent;
class QKeyEvent;
class QPaintEvent;
class QPainter;
class QPoint;
class QTreeWidget;
class QWidget;

// The real window behind a dialog object: a QDialog built from a template.
// Qt's events become the framework's messages, sent to the dialog object.
class QtDialogHost final : public ModalWindow {
public:
  QtDialogHost(CWnd* dialog, const DialogTemplate& tmpl, QWidget* owner);
  ~QtDialogHost() override;
  QtDialogHost(const QtDialogHost&) = delete;
  QtDialogHost& operator=(const QtDialogHost&) = delete;

  QDialog* Widget() const;
  const DialogTemplate& Template() const { return m_template; }
  DialogBaseUnits BaseUnits() const { return m_units; }
  QWidget* ControlAt(std::size_t index) const;  // in template order
  // The handles' helpers (platform/qt/QtHandles.h), for callers with the host at hand.
  static QWidget* ToWidget(HWND hwnd) { return WidgetOfHandle(hwnd); }
  static HWND ToHwnd(QWidget* widget) { return HandleOfWidget(widget); }

  // Opens the system menu at `globalPos` and sends the chosen command.
  void ShowSystemMenu(const QPoint& globalPos);
  const CMenuItems& SystemMenuItems() const { return m_systemMenu; }

  // DialogHost
  HWND Handle() override;
  bool IsEnabled() override;
  void Enable(bool enable) override;

  // DialogHost: the window and its painting.
  HWND FindControl(int id) override;
  HWND GetFocus() override;
  void SetFocus(HWND control) override;
  CRect MapDialogRect(const CRect& dialogUnits) override;
  bool IsIconic() override;
  CRect GetClientRect() override;
  void SetIcon(HICON icon, bool big) override;
  CMenu* GetSystemMenu() override;
  HDC BeginPaint() override;
  void EndPaint(HDC dc) override;
  PaintContext* Painting(HDC dc) override;
  void Invalidate(HWND control) override;
  LRESULT DefaultProcessing(UINT message, WPARAM wParam, LPARAM lParam) override;
  void EndDialog(int result) override;
  // DialogHost: text controls.
  std::string GetText(HWND control) override;
  void SetText(HWND control, std::string_view text) override;
  void SelectAll(HWND edit) override;
  // DialogHost: where controls are.
  CRect GetControlRect(HWND control) override;
  void MoveControl(HWND control, const CRect& place) override;
  // DialogHost: the list, combo box and grid behind a control.
  ListHost* List(HWND control) override;
  ComboHost* Combo(HWND control) override;
  GridHost* Grid(HWND control) override;

  // ModalWindow
  void RunModal() override;

private:
  friend class QtDialogWindow;
  using Control = DialogControl;

  LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  LRESULT SendFromControl(UINT message, WPARAM wParam, LPARAM lParam);
  bool FilterEvent(QWidget* target, QEvent* event);
  static std::optional<DialogKey> DialogKeyOf(const QKeyEvent* event);
  bool HandleDialogKey(QKeyEvent* event);
  void Paint(QPaintEvent* event);
  void Shown();
  void Resized();  // the window took a new size: WM_SIZE to a resizable dialog
  void CloseRequested();
  void Place();

  CWnd* m_dialog;
  const DialogTemplate& m_template;
  QPointer<QWidget> m_owner;
  std::unique_ptr<QDialog> m_widget;
  QFont m_font;
  DialogBaseUnits m_units;
  std::vector<Control> m_controls;
  CMenuItems m_systemMenu;
  HICON m_bigIcon = nullptr;
  HICON m_smallIcon = nullptr;
  bool m_enabled = true;
  bool m_running = false;
  bool m_ended = false;
  QPointer<QWidget> m_pendingFocus;
  QPaintEvent* m_paintEvent = nullptr;
  std::unique_ptr<QPainter> m_painter;
  QPainter* m_controlPainter = nullptr;  // a drawing control's, during its WM_DRAWITEM
  std::optional<QtPainting> m_painting;  // over the painter Painting last opened
};
