#pragma once

#include "platform/CMenu.h"
#include "platform/ModalWindow.h"
#include "platform/Resources.h"
#include "platform/Types.h"
#include "platform/win32/Win32Combo.h"
#include "platform/win32/Win32List.h"
#include "platform/win32/Win32Painting.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CDialog;

// The system menu of a window as the framework appends to it.
class Win32SystemMenu final : public CMenu {
public:
  explicit Win32SystemMenu(HMENU menu) : m_menu(menu) {}
  HMENU Menu() const { return m_menu; }

protected:
  bool Append(UINT flags, UINT id, std::string_view text) override;

private:
  HMENU m_menu;
};

// The real window behind a dialog object: the dialog manager makes it from
// the exe's own template (the resource with the template's id) and opens it;
// from its WM_INITDIALOG on, every message the window gets goes to the
// dialog object's WindowProc, and what no handler takes to the dialog class's
// own procedure. The modal loop is the framework's, with the dialog manager's
// keyboard handling (IsDialogMessage) applied to every message.
class Win32DialogHost final : public ModalWindow {
public:
  Win32DialogHost(CDialog& dialog, const DialogTemplate& tmpl, HWND owner);
  ~Win32DialogHost() override;
  Win32DialogHost(const Win32DialogHost&) = delete;
  Win32DialogHost& operator=(const Win32DialogHost&) = delete;

  // The innermost modal run of the calling thread; null outside every run.
  static Win32DialogHost* InnermostRun();
  bool IsRunning() const { return m_running; }
  // One message as this run's loop takes it.
  void ProcessMessage(MSG& message);
  // Ends the run without a result, as a run broken off from outside does.
  void BreakOff();

  // ModalWindow
  Opening OpenModal() override;
  void RunModal() override;

  // WindowHost
  HWND Handle() override { return m_hwnd; }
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

private:
  static INT_PTR CALLBACK DialogProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK WindowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Opened(HWND hwnd);
  LRESULT Receive(UINT message, WPARAM wParam, LPARAM lParam);
  bool PlacedByTheFramework() const;
  void Place();

  CDialog& m_dialog;
  const DialogTemplate& m_template;
  HWND m_owner;
  HWND m_hwnd = nullptr;
  WNDPROC m_classProcedure = nullptr;  // the dialog class's, which the window had before
  bool m_running = false;
  bool m_ended = false;
  Win32DialogHost* m_outerRun = nullptr;
  std::vector<std::unique_ptr<Win32List>> m_lists;
  std::vector<std::unique_ptr<Win32Combo>> m_combos;
  std::optional<Win32SystemMenu> m_systemMenu;
  // The open paint contexts: the window's own between BeginPaint and EndPaint,
  // a drawing control's while its WM_DRAWITEM is handled.
  PAINTSTRUCT m_paint{};
  HDC m_paintDc = nullptr;
  HDC m_drawItemDc = nullptr;
  SIZE m_smallest{};  // a resizable window's size as its template makes it: it grows, never shrinks below
  std::optional<Win32Painting> m_painting;  // over the context Painting last opened
};
