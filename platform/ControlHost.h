#pragma once

#include "platform/Types.h"

#include <string>
#include <string_view>

class CMenu;
struct CRect;

// The window behind a dialog object: its controls by id and what the framework
// asks of the window itself. Texts cross this seam as code page 936 bytes, so
// lengths and comparisons are in bytes. Two holders implement it: the real
// window of the windowing layer, and MemoryControlHost for tests.
class ControlHost {
public:
  virtual ~ControlHost() = default;

  // The dialog window itself.
  virtual HWND Handle() = 0;

  // Controls, by id; FindControl gives null when the window has no such control.
  virtual HWND FindControl(int id) = 0;
  virtual std::string GetText(HWND control) = 0;  // the whole text
  virtual void SetText(HWND control, std::string_view text) = 0;
  virtual void SetFocus(HWND control) = 0;
  virtual HWND GetFocus() = 0;  // the control with the keyboard focus; null for none
  virtual void SelectAll(HWND control) = 0;  // EM_SETSEL 0, -1

  // The window's own state.
  virtual bool IsEnabled() = 0;
  virtual void Enable(bool enable) = 0;
  virtual bool IsIconic() = 0;
  virtual CRect GetClientRect() = 0;
  virtual void SetIcon(HICON icon, bool big) = 0;

  // The window's own copy of its system menu, holding the platform's items.
  virtual CMenu* GetSystemMenu() = 0;

  // Painting while a CPaintDC lives; BeginPaint gives null when it cannot paint.
  virtual HDC BeginPaint() = 0;
  virtual void DrawIcon(HDC dc, int x, int y, HICON icon) = 0;
  virtual void EndPaint(HDC dc) = 0;

  // The platform's default processing of a message that no handler took.
  virtual LRESULT DefaultProcessing(UINT message, WPARAM wParam, LPARAM lParam) = 0;

  // Ends the window's modal run, if one goes on. The dialog keeps the run's
  // result itself (CDialog::EndDialog); the window only hands it on.
  virtual void EndDialog(int result) = 0;
};
