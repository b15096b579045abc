#include "platform/win32/Win32DialogHost.h"

#include "platform/CDialog.h"
#include "platform/Cp936.h"
#include "platform/Styles.h"
#include "platform/UnexpectedFailure.h"
#include "platform/win32/Win32Grid.h"
#include "platform/win32/Win32Placement.h"

#include <string>

namespace {

thread_local Win32DialogHost* t_innermostRun = nullptr;

bool IsInput(UINT message) {
  return (message >= WM_KEYFIRST && message <= WM_KEYLAST) || (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
         (message >= WM_NCMOUSEMOVE && message <= WM_NCXBUTTONDBLCLK);
}

}  // namespace

bool Win32SystemMenu::Append(UINT flags, UINT id, std::string_view text) {
  if ((flags & MF_SEPARATOR) != 0) return AppendMenuW(m_menu, flags, 0, nullptr) != FALSE;
  const std::wstring wide = Cp936ToUtf16(text);
  return AppendMenuW(m_menu, flags, id, wide.c_str()) != FALSE;
}

Win32DialogHost::Win32DialogHost(CDialog& dialog, const DialogTemplate& tmpl, HWND owner)
    : m_dialog(dialog), m_template(tmpl), m_owner(owner) {}

Win32DialogHost::~Win32DialogHost() {
  if (m_hwnd == nullptr) return;
  // The owner takes input again by now; it gets the activation back if this window had it.
  if (m_owner != nullptr && IsWindowEnabled(m_owner)) {
    const HWND active = GetActiveWindow();
    if (active == nullptr || active == m_hwnd) SetActiveWindow(m_owner);
  }
  m_lists.clear();
  m_combos.clear();
  DestroyWindow(m_hwnd);
}

Win32DialogHost* Win32DialogHost::InnermostRun() { return t_innermostRun; }

ModalWindow::Opening Win32DialogHost::OpenModal() {
  Win32Grid::Register();  // before the dialog manager makes a template's grid
  // The dialog manager makes the window and its controls from the exe's own
  // template and sends WM_INITDIALOG, which Opened hands to the dialog.
  const HWND made = CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(m_template.id), m_owner,
                                       &DialogProcedure, reinterpret_cast<LPARAM>(this));
  return made != nullptr && made == m_hwnd ? Opening::kByTheDialogManager : Opening::kFailed;
}

INT_PTR CALLBACK Win32DialogHost::DialogProcedure(HWND hwnd, UINT message, WPARAM, LPARAM lParam) {
  // Until WM_INITDIALOG the window is still being made; from then on every
  // message reaches the dialog through WindowProcedure first, and the dialog
  // class's procedure asks here only whether anyone took it.
  if (message != WM_INITDIALOG) return FALSE;
  return reinterpret_cast<Win32DialogHost*>(lParam)->Opened(hwnd);
}

LRESULT CALLBACK Win32DialogHost::WindowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* host = reinterpret_cast<Win32DialogHost*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  return host->Receive(message, wParam, lParam);
}

LRESULT Win32DialogHost::Opened(HWND hwnd) {
  m_hwnd = hwnd;
  SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  m_classProcedure =
      reinterpret_cast<WNDPROC>(SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WindowProcedure)));
  for (const DialogItemTemplate& item : m_template.items)
    if (item.kind == ControlKind::ListView)
      if (HWND list = GetDlgItem(hwnd, item.id)) m_lists.push_back(std::make_unique<Win32List>(list));
  for (const DialogItemTemplate& item : m_template.items)
    if (item.kind == ControlKind::ComboBox)
      if (HWND combo = GetDlgItem(hwnd, item.id)) m_combos.push_back(std::make_unique<Win32Combo>(combo));

  RECT before{};
  GetWindowRect(hwnd, &before);
  m_smallest = {before.right - before.left, before.bottom - before.top};
  LRESULT answer = 0;
  AfxDeliverMessage(WM_INITDIALOG, [&] { answer = m_dialog.InitDialogWindow(*this); });
  RECT after{};
  GetWindowRect(hwnd, &after);
  // Placed once the dialog has opened, before the dialog manager shows it; not
  // where the dialog moved itself, nor a window that is to end at once.
  if (!m_ended && PlacedByTheFramework() && before.left == after.left && before.top == after.top &&
      !IsWindowVisible(hwnd))
    Place();
  // Nonzero: the dialog manager puts the focus on the first tab stop.
  return answer;
}

bool Win32DialogHost::PlacedByTheFramework() const {
  // Else the dialog manager's place stands.
  return ::PlacedByTheFramework(m_template, m_owner != nullptr, m_owner != nullptr && IsWindowEnabled(m_owner));
}

void Win32DialogHost::Place() {
  RECT window{};
  GetWindowRect(m_hwnd, &window);
  Win32PlacementDesktop desktop;
  const CPoint at =
      DialogPosition({window.right - window.left, window.bottom - window.top}, m_owner, m_dialog, desktop);
  SetWindowPos(m_hwnd, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT Win32DialogHost::Receive(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCDESTROY) {
    // The window goes: its own procedure back, and no run can go on without it.
    const WNDPROC procedure = m_classProcedure;
    const HWND hwnd = m_hwnd;
    SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure));
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    m_hwnd = nullptr;
    m_ended = true;
    return CallWindowProcW(procedure, hwnd, message, wParam, lParam);
  }
  if (m_dialog.GetHost() != this) return CallWindowProcW(m_classProcedure, m_hwnd, message, wParam, lParam);
  // A resizable template's window is never made smaller than the template, as on Qt.
  if (message == WM_GETMINMAXINFO && (m_template.style & WS_THICKFRAME) != 0 && m_smallest.cx > 0) {
    auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
    limits->ptMinTrackSize = {m_smallest.cx, m_smallest.cy};
    return 0;
  }

  // A drawing control's device context is a paint context of the dialog's while it asks for its picture.
  const HDC outerDrawItemDc = m_drawItemDc;
  if (message == WM_DRAWITEM && lParam != 0) m_drawItemDc = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)->hDC;
  LRESULT result = 0;
  AfxDeliverMessage(message, [&] { result = m_dialog.SendMessage(message, wParam, lParam); });
  if (message == WM_DRAWITEM) {
    if (m_painting && m_painting->Dc() == m_drawItemDc) m_painting.reset();
    m_drawItemDc = outerDrawItemDc;
  }
  if (message == WM_PAINT && m_paintDc != nullptr) EndPaint(m_paintDc);  // a CPaintDC that did not end its painting
  return result;
}

void Win32DialogHost::RunModal() {
  if (m_ended || m_hwnd == nullptr) return;
  struct Nesting {
    Win32DialogHost& host;
    explicit Nesting(Win32DialogHost& h) : host(h) {
      host.m_outerRun = t_innermostRun;
      t_innermostRun = &host;
      host.m_running = true;
    }
    ~Nesting() {
      host.m_running = false;
      t_innermostRun = host.m_outerRun;
    }
  } nesting(*this);

  // The template's WS_VISIBLE has shown it already; otherwise the run shows it.
  if (!IsWindowVisible(m_hwnd)) ShowWindow(m_hwnd, SW_SHOWNORMAL);
  MSG message;
  while (!m_ended) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got == -1) break;
    if (got == 0) {
      // A quit ends every loop of the thread, this one first: put it back for the next.
      PostQuitMessage(static_cast<int>(message.wParam));
      break;
    }
    ProcessMessage(message);
  }
  if (m_hwnd != nullptr)
    SetWindowPos(m_hwnd, nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32DialogHost::ProcessMessage(MSG& message) {
  // A disabled window takes no input, also where it still holds the focus.
  if (IsInput(message.message) && message.hwnd != nullptr) {
    const HWND top = GetAncestor(message.hwnd, GA_ROOT);
    if (top != nullptr && !IsWindowEnabled(top)) return;
  }
  if (m_hwnd != nullptr && IsDialogMessageW(m_hwnd, &message)) return;
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

void Win32DialogHost::BreakOff() {
  m_ended = true;
  if (m_hwnd != nullptr) PostMessageW(m_hwnd, WM_NULL, 0, 0);
}

void Win32DialogHost::EndDialog(int) {
  // The dialog keeps the result; the loop only has to wake up and stop.
  BreakOff();
}

bool Win32DialogHost::IsEnabled() { return m_hwnd != nullptr && IsWindowEnabled(m_hwnd) != FALSE; }

void Win32DialogHost::Enable(bool enable) {
  if (m_hwnd != nullptr) EnableWindow(m_hwnd, enable ? TRUE : FALSE);
}

HWND Win32DialogHost::FindControl(int id) { return m_hwnd != nullptr ? GetDlgItem(m_hwnd, id) : nullptr; }

HWND Win32DialogHost::GetFocus() {
  // The dialog's control that holds the focus, or the one whose part does.
  HWND focus = ::GetFocus();
  while (focus != nullptr && focus != m_hwnd) {
    const HWND parent = GetAncestor(focus, GA_PARENT);
    if (parent == m_hwnd) return focus;
    focus = parent;
  }
  return nullptr;
}

void Win32DialogHost::SetFocus(HWND control) {
  // As the dialog manager moves the focus, so the default button follows it.
  if (m_hwnd != nullptr && control != nullptr && IsChild(m_hwnd, control))
    SendMessageW(m_hwnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control), TRUE);
}

CRect Win32DialogHost::MapDialogRect(const CRect& dialogUnits) {
  RECT rect{dialogUnits.left, dialogUnits.top, dialogUnits.right, dialogUnits.bottom};
  if (m_hwnd != nullptr) ::MapDialogRect(m_hwnd, &rect);
  return rect;
}

bool Win32DialogHost::IsIconic() { return m_hwnd != nullptr && ::IsIconic(m_hwnd) != FALSE; }

CRect Win32DialogHost::GetClientRect() {
  RECT rect{};
  if (m_hwnd != nullptr) ::GetClientRect(m_hwnd, &rect);
  return rect;
}

void Win32DialogHost::SetIcon(HICON icon, bool big) {
  // Straight to the window's own procedure: WM_SETICON reached the framework already.
  if (m_hwnd != nullptr)
    CallWindowProcW(m_classProcedure, m_hwnd, WM_SETICON, big ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(icon));
}

CMenu* Win32DialogHost::GetSystemMenu() {
  HMENU menu = m_hwnd != nullptr ? ::GetSystemMenu(m_hwnd, FALSE) : nullptr;
  if (menu == nullptr) return nullptr;
  if (!m_systemMenu || m_systemMenu->Menu() != menu) m_systemMenu.emplace(menu);
  return &*m_systemMenu;
}

HDC Win32DialogHost::BeginPaint() {
  if (m_hwnd == nullptr || m_paintDc != nullptr) return nullptr;
  m_paintDc = ::BeginPaint(m_hwnd, &m_paint);
  return m_paintDc;
}

void Win32DialogHost::EndPaint(HDC dc) {
  if (dc == nullptr || dc != m_paintDc) return;
  if (m_painting && m_painting->Dc() == dc) m_painting.reset();
  ::EndPaint(m_hwnd, &m_paint);
  m_paintDc = nullptr;
}

PaintContext* Win32DialogHost::Painting(HDC dc) {
  if (dc == nullptr || (dc != m_paintDc && dc != m_drawItemDc)) return nullptr;
  if (!m_painting || m_painting->Dc() != dc) {
    m_painting.reset();
    // The picture's texts are in the dialog's font, the template's.
    m_painting.emplace(dc, reinterpret_cast<HFONT>(SendMessageW(m_hwnd, WM_GETFONT, 0, 0)));
  }
  return &*m_painting;
}

void Win32DialogHost::Invalidate(HWND control) {
  if (control != nullptr) InvalidateRect(control, nullptr, TRUE);
}

LRESULT Win32DialogHost::DefaultProcessing(UINT message, WPARAM wParam, LPARAM lParam) {
  return m_hwnd != nullptr ? CallWindowProcW(m_classProcedure, m_hwnd, message, wParam, lParam) : 0;
}

std::string Win32DialogHost::GetText(HWND control) {
  if (control == nullptr) return {};
  const int length = GetWindowTextLengthW(control);
  if (length <= 0) return {};
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const int copied = GetWindowTextW(control, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
  return Utf16ToCp936(text);
}

void Win32DialogHost::SetText(HWND control, std::string_view text) {
  if (control != nullptr) SetWindowTextW(control, Cp936ToUtf16(text).c_str());
}

void Win32DialogHost::SelectAll(HWND edit) {
  if (edit != nullptr) SendMessageW(edit, EM_SETSEL, 0, -1);
}

CRect Win32DialogHost::GetControlRect(HWND control) {
  if (m_hwnd == nullptr || control == nullptr) return {};
  RECT place{};
  GetWindowRect(control, &place);
  MapWindowPoints(nullptr, m_hwnd, reinterpret_cast<POINT*>(&place), 2);
  return place;
}

void Win32DialogHost::MoveControl(HWND control, const CRect& place) {
  if (control != nullptr) MoveWindow(control, place.left, place.top, place.Width(), place.Height(), TRUE);
}

GridHost* Win32DialogHost::Grid(HWND control) {
  if (m_hwnd == nullptr || control == nullptr || GetParent(control) != m_hwnd) return nullptr;
  Win32Grid* grid = Win32Grid::FromHandle(control);
  return grid != nullptr ? &grid->Cells() : nullptr;
}

ListHost* Win32DialogHost::List(HWND control) {
  for (const std::unique_ptr<Win32List>& list : m_lists)
    if (list->Handle() == control) return list.get();
  return nullptr;
}

ComboHost* Win32DialogHost::Combo(HWND control) {
  for (const std::unique_ptr<Win32Combo>& combo : m_combos)
    if (combo->Handle() == control) return combo.get();
  return nullptr;
}
