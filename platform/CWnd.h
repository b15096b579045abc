#pragma once

#include "platform/CCmdTarget.h"
#include "platform/CRect.h"
#include "platform/Types.h"

#include <string>
#include <string_view>

class CDataExchange;
class CMenu;
class CString;
class DialogHost;
class WindowHost;

// A window object. Its window exists while a host is attached; messages
// reach it through WindowProc, which looks them up in the class's message map
// chain and hands what no entry takes to the default processing.
class CWnd : public CCmdTarget {
public:
  CWnd() = default;
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;
  ~CWnd() override;

  MESSAGE_MAP_MEMBERS();

  // The window behind the object; the windowing layer attaches and detaches
  // it. A dialog's window is a DialogHost; a window without controls of the
  // framework's (a message box) only a WindowHost.
  void AttachHost(DialogHost* host);
  void AttachWindow(WindowHost* window);
  void DetachHost();
  DialogHost* GetHost() const { return m_host; }  // null but for a dialog's window
  WindowHost* GetWindow() const { return m_window; }
  HWND GetSafeHwnd() const;

  // Delivers a message as the windowing layer does, and returns its result.
  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);

  // The default processing of the message now being handled, with its own parameters.
  LRESULT Default();

  // WM_COMMAND: control notifications, menu items, accelerators, dialog keys.
  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);

  // WM_NOTIFY: a control's notice, answered through `pResult`; TRUE when a
  // handler took it. Held back during an exchange, as control commands are.
  virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);

  // The exchange of the window's data with its controls; the base exchanges nothing.
  virtual void DoDataExchange(CDataExchange* pDX);
  BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

  // Window operations.
  HWND GetDlgItem(int id) const;
  // A control's whole text in code page 936; empty when there is no such control.
  void GetDlgItemText(int id, CString& text) const;
  void SetDlgItemText(int id, std::string_view text);
  CWnd* GetParent() const { return m_pParentWnd; }
  BOOL IsIconic() const;
  BOOL IsWindowEnabled() const;
  BOOL EnableWindow(BOOL enable);
  void GetClientRect(CRect* rect) const;
  HICON SetIcon(HICON icon, BOOL bigIcon);
  CMenu* GetSystemMenu(BOOL revert) const;

  // The desktop's metrics (SM_CXICON ...) as the installed window system gives them.
  static int GetSystemMetrics(int nIndex);

  // The most recently active pop-up window this window owns, or itself.
  CWnd* GetLastActivePopup();
  // The modal dialog this window owns while that dialog runs; its DoModal sets and clears it.
  CWnd* m_pActivePopup = nullptr;

protected:
  void OnHelp();  // WM_HELP: asks the main window for the help command

  DialogHost* m_host = nullptr;
  WindowHost* m_window = nullptr;  // m_host too, while that is attached
  CWnd* m_pParentWnd = nullptr;

private:
  struct CurrentMessage {
    UINT message = WM_NULL;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
  };
  CurrentMessage m_current;
};

// The window whose control notifications the current thread holds back, if any.
CWnd* AfxGetLockoutWindow();
CWnd* AfxSetLockoutWindow(CWnd* window);  // returns the previous one
