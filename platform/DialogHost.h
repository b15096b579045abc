#pragma once

#include "platform/CRect.h"
#include "platform/Types.h"
#include "platform/WindowHost.h"

#include <string>
#include <string_view>

class CMenu;
class ComboHost;
class GridHost;
class ListHost;
class PaintContext;

// The window behind a dialog object: its controls by id and what the framework
// asks of the window itself, by role. Texts cross this seam as code page 936
// bytes, so lengths and comparisons are in bytes. A host realises it for its
// dialog windows; lists and paint contexts are host objects of their own.
class DialogHost : public WindowHost {
public:
  // -- The window and its painting.
  // Controls, by id; FindControl gives null when the window has no such control.
  virtual HWND FindControl(int id) = 0;
  virtual HWND GetFocus() = 0;  // the control with the keyboard focus; null for none
  virtual void SetFocus(HWND control) = 0;

  // Dialog units to the window's pixels, each of the four on its own (platform/DialogUnits.h).
  virtual CRect MapDialogRect(const CRect& dialogUnits) = 0;

  virtual bool IsIconic() = 0;
  virtual CRect GetClientRect() = 0;
  virtual void SetIcon(HICON icon, bool big) = 0;

  // The window's own system menu, already holding the platform's items (Move
  // and Close); the framework appends to it.
  virtual CMenu* GetSystemMenu() = 0;

  // The window's paint context while a CPaintDC lives; BeginPaint gives null when it cannot paint.
  virtual HDC BeginPaint() = 0;
  virtual void EndPaint(HDC dc) = 0;
  // What draws on `dc` while it is open: the window's own paint context, or a
  // drawing control's for the time of its WM_DRAWITEM. Null for any other.
  virtual PaintContext* Painting(HDC dc) = 0;
  // Asks a drawing control (ControlKind::Drawing) for its picture again; it
  // comes in a WM_DRAWITEM, now or once the window shows.
  virtual void Invalidate(HWND control) = 0;

  // The platform's default processing of a message that no handler took.
  virtual LRESULT DefaultProcessing(UINT message, WPARAM wParam, LPARAM lParam) = 0;

  // Ends the window's modal run, if one goes on. The dialog keeps the run's
  // result itself (CDialog::EndDialog); the window only hands it on.
  virtual void EndDialog(int result) = 0;

  // -- Text controls: edits, static texts, buttons.
  virtual std::string GetText(HWND control) = 0;  // the whole text
  virtual void SetText(HWND control, std::string_view text) = 0;
  virtual void SelectAll(HWND edit) = 0;  // EM_SETSEL 0, -1

  // A control's place in the window's client area, in pixels, and moving it
  // there (a resizable window lays its controls out again on WM_SIZE).
  virtual CRect GetControlRect(HWND control) = 0;
  virtual void MoveControl(HWND control, const CRect& place) = 0;

  // -- Lists (ControlKind::ListView): the list behind `control`; null when it is none.
  virtual ListHost* List(HWND control) = 0;

  // -- Combo boxes (ControlKind::ComboBox): the box behind `control`; null when
  // it is none. GetText gives a drop-down list's chosen item's text.
  virtual ComboHost* Combo(HWND control) = 0;

  // -- Grids (ControlKind::Grid): the grid behind `control`; null when it is none.
  virtual GridHost* Grid(HWND control) = 0;
};
