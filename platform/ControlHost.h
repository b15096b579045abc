#pragma once

#include "platform/CPoint.h"
#include "platform/CRect.h"
#include "platform/CSize.h"
#include "platform/Types.h"

#include <span>
#include <string>
#include <string_view>

class CMenu;
class CPen;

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

  // List controls (ControlKind::ListView). Rows and columns count from 0; a
  // row or column past the end is none: nothing changes, and a text read is empty.
  virtual int InsertColumn(HWND list, int column, std::string_view heading, int format, int width) = 0;  // or -1
  virtual int InsertItem(HWND list, int row, std::string_view text) = 0;  // the row's index, -1 when not inserted
  virtual bool SetItemText(HWND list, int row, int column, std::string_view text) = 0;
  virtual std::string GetItemText(HWND list, int row, int column) = 0;
  virtual int GetItemCount(HWND list) = 0;
  virtual void DeleteAllItems(HWND list) = 0;
  virtual int GetSelectedItem(HWND list) = 0;  // -1 when no row is selected
  // Selects `row` alone (none for -1), makes it the row the arrows move from
  // and scrolls it into view. Every row whose selection changes reports
  // LVN_ITEMCHANGED to the dialog, whoever made the change.
  virtual void SelectItem(HWND list, int row) = 0;

  // Drawing controls (ControlKind::Drawing): asks for the control's picture
  // again; it comes in a WM_DRAWITEM, now or once the window shows.
  virtual void Invalidate(HWND control) = 0;

  // Dialog units to the window's pixels, each of the four on its own.
  virtual CRect MapDialogRect(const CRect& dialogUnits) = 0;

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

  // Drawing on a paint context: the window's own, or a drawing control's for
  // the time of its WM_DRAWITEM; pixels from the top left of what is drawn.
  // A context that is not open draws nothing.
  virtual void FillRect(HDC dc, const CRect& rect, COLORREF colour) = 0;
  virtual void Polyline(HDC dc, std::span<const CPoint> points, const CPen& pen) = 0;
  // `text` in code page 936; `align` (TextAlign.h) says where `at` lies on it.
  virtual void TextOut(HDC dc, CPoint at, std::string_view text, COLORREF colour, UINT align) = 0;
  virtual CSize GetTextExtent(HDC dc, std::string_view text) = 0;

  // The platform's default processing of a message that no handler took.
  virtual LRESULT DefaultProcessing(UINT message, WPARAM wParam, LPARAM lParam) = 0;

  // Ends the window's modal run, if one goes on. The dialog keeps the run's
  // result itself (CDialog::EndDialog); the window only hands it on.
  virtual void EndDialog(int result) = 0;
};
