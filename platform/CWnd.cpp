#include "platform/CWnd.h"

#include "platform/CDataExchange.h"
#include "platform/CString.h"
#include "platform/CWinApp.h"
#include "platform/CommandIds.h"
#include "platform/CommonControls.h"
#include "platform/Diagnostics.h"
#include "platform/DialogHost.h"
#include "platform/Exceptions.h"
#include "platform/WindowSystem.h"

#include <exception>
#include <new>

namespace {

thread_local CWnd* t_lockoutWindow = nullptr;

template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

}  // namespace

CWnd* AfxGetLockoutWindow() { return t_lockoutWindow; }

CWnd* AfxSetLockoutWindow(CWnd* window) {
  CWnd* previous = t_lockoutWindow;
  t_lockoutWindow = window;
  return previous;
}

CWnd::~CWnd() { DetachHost(); }

MESSAGE_MAP(CWnd, CCmdTarget, OnMessage(WM_HELP, &CWnd::OnHelp))

void CWnd::AttachHost(DialogHost* host) {
  m_host = host;
  m_window = host;
}

void CWnd::AttachWindow(WindowHost* window) {
  m_host = nullptr;
  m_window = window;
}

void CWnd::DetachHost() {
  m_host = nullptr;
  m_window = nullptr;
  // The window is gone, and with it the application's main window; so it is
  // when the object goes without ever having had one.
  if (CWinApp* app = AfxGetApp(); app != nullptr && app->m_pMainWnd == this) app->m_pMainWnd = nullptr;
}

HWND CWnd::GetSafeHwnd() const { return m_window != nullptr ? m_window->Handle() : nullptr; }

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) { return WindowProc(message, wParam, lParam); }

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Handlers send messages of their own; Default() must still see this one afterwards.
  struct RestoreCurrent {
    CWnd* wnd;
    CurrentMessage saved;
    ~RestoreCurrent() { wnd->m_current = saved; }
  } restore{this, m_current};
  m_current = {message, wParam, lParam};

  if (message == WM_COMMAND) {
    if (OnCommand(wParam, lParam)) return 0;
    return DefWindowProc(message, wParam, lParam);
  }
  if (message == WM_NOTIFY) {
    LRESULT result = 0;
    if (OnNotify(wParam, lParam, &result)) return result;
    return DefWindowProc(message, wParam, lParam);
  }

  const MessageMapEntry* entry = FindEntry(message, 0, 0);
  if (entry == nullptr) return DefWindowProc(message, wParam, lParam);

  const auto dispatch = [&] {
    return std::visit(
        Overloaded{
            [&](void (CCmdTarget::*handler)()) -> LRESULT {
              (this->*handler)();
              return 0;
            },
            [&](void (CCmdTarget::*handler)(UINT, LPARAM)) -> LRESULT {
              (this->*handler)(static_cast<UINT>(wParam), lParam);
              return 0;
            },
            [&](HCURSOR (CCmdTarget::*handler)()) -> LRESULT { return reinterpret_cast<LRESULT>((this->*handler)()); },
            [&](LRESULT (CCmdTarget::*handler)(WPARAM, LPARAM)) -> LRESULT { return (this->*handler)(wParam, lParam); },
            [&](void (CCmdTarget::*handler)(int, DRAWITEMSTRUCT*)) -> LRESULT {
              (this->*handler)(static_cast<int>(wParam), reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
              return TRUE;
            },
            [&](void (CCmdTarget::*handler)(NMHDR*, LRESULT*)) -> LRESULT {
              // Only OnNotify finds these entries, by code and id.
              LRESULT result = 0;
              (this->*handler)(reinterpret_cast<NMHDR*>(lParam), &result);
              return result;
            },
        },
        entry->handler);
  };

  if (message == WM_PAINT) {
    // A window that cannot get a paint context just stays unpainted this time.
    try {
      return dispatch();
    } catch (const CResourceException&) {
      return 0;
    }
  }
  return dispatch();
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SYSCOMMAND:
      if ((wParam & 0xFFF0) == SC_CLOSE) {
        SendMessage(WM_CLOSE);
        return 0;
      }
      break;
    case WM_SETICON:
      if (m_host != nullptr) m_host->SetIcon(reinterpret_cast<HICON>(lParam), wParam == ICON_BIG);
      return 0;
    default: break;
  }
  return m_host != nullptr ? m_host->DefaultProcessing(message, wParam, lParam) : 0;
}

LRESULT CWnd::Default() { return DefWindowProc(m_current.message, m_current.wParam, m_current.lParam); }

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(wParam);
  UINT code = HIWORD(wParam);
  if (lParam != 0) {
    // During an exchange the window's own controls report changes it is making itself.
    if (AfxGetLockoutWindow() == this) return TRUE;
  } else {
    code = 0;  // menu items and accelerators are plain commands
  }
  return OnCmdMsg(id, code);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult) {
  auto* header = reinterpret_cast<NMHDR*>(lParam);
  if (header == nullptr) return FALSE;
  // During an exchange the window's own controls report changes it is making itself.
  if (AfxGetLockoutWindow() == this) return TRUE;
  const MessageMapEntry* entry = FindEntry(WM_NOTIFY, header->code, static_cast<UINT>(header->idFrom));
  if (entry == nullptr) return FALSE;
  const auto* handler = std::get_if<void (CCmdTarget::*)(NMHDR*, LRESULT*)>(&entry->handler);
  if (handler == nullptr) return FALSE;
  (this->**handler)(header, pResult);
  return TRUE;
}

void CWnd::DoDataExchange(CDataExchange*) {}

BOOL CWnd::UpdateData(BOOL bSaveAndValidate) {
  if (m_host == nullptr) {
    AfxDiagnostic("Error: UpdateData called on a window that does not exist.");
    return FALSE;
  }

  CDataExchange dx(this, bSaveAndValidate);
  struct RestoreLockout {
    CWnd* saved;
    ~RestoreLockout() { AfxSetLockoutWindow(saved); }
  } restore{AfxSetLockoutWindow(this)};

  BOOL ok = FALSE;
  try {
    DoDataExchange(&dx);
    ok = TRUE;
  } catch (const CUserException&) {
    // The user has been told already.
  } catch (const CException& e) {
    const UINT id = e.MessageId();
    AfxMessageBox(id != 0 ? id : IDP_INTERNAL_FAILURE, MB_ICONEXCLAMATION);
  } catch (const std::bad_alloc&) {
    AfxMessageBox(CMemoryException().MessageId(), MB_ICONEXCLAMATION);
  } catch (const std::exception& e) {
    AfxDiagnostic("Error: the data exchange ended in an exception: %s", e.what());
    AfxMessageBox(IDP_INTERNAL_FAILURE, MB_ICONEXCLAMATION);
  }
  return ok;
}

HWND CWnd::GetDlgItem(int id) const { return m_host != nullptr ? m_host->FindControl(id) : nullptr; }

void CWnd::GetDlgItemText(int id, CString& text) const {
  HWND control = GetDlgItem(id);
  text = CString(control != nullptr ? m_host->GetText(control) : std::string());
}

void CWnd::SetDlgItemText(int id, std::string_view text) {
  if (HWND control = GetDlgItem(id)) m_host->SetText(control, text);
}

BOOL CWnd::IsIconic() const { return m_host != nullptr && m_host->IsIconic() ? TRUE : FALSE; }

BOOL CWnd::IsWindowEnabled() const { return m_window != nullptr && m_window->IsEnabled() ? TRUE : FALSE; }

BOOL CWnd::EnableWindow(BOOL enable) {
  if (m_window == nullptr) return FALSE;
  const bool wasDisabled = !m_window->IsEnabled();
  m_window->Enable(enable != FALSE);
  return wasDisabled ? TRUE : FALSE;  // as the platform answers: was it disabled before
}

void CWnd::GetClientRect(CRect* rect) const { *rect = m_host != nullptr ? m_host->GetClientRect() : CRect{}; }

HICON CWnd::SetIcon(HICON icon, BOOL bigIcon) {
  return reinterpret_cast<HICON>(
      SendMessage(WM_SETICON, bigIcon ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(icon)));
}

int CWnd::GetSystemMetrics(int nIndex) { return AfxGetSystemMetrics(nIndex); }

CMenu* CWnd::GetSystemMenu(BOOL) const { return m_host != nullptr ? m_host->GetSystemMenu() : nullptr; }

CWnd* CWnd::GetLastActivePopup() { return m_pActivePopup != nullptr ? m_pActivePopup->GetLastActivePopup() : this; }

void CWnd::OnHelp() {
  CWinApp* app = AfxGetApp();
  if (app != nullptr && app->m_pMainWnd != nullptr) app->m_pMainWnd->SendMessage(WM_COMMAND, ID_HELP);
}
