#include "platform/win32/Win32Grid.h"

#include "platform/CommonControls.h"
#include "platform/Cp936.h"
#include "platform/SystemHeaders.h"

#include <algorithm>
#include <string>

namespace {

// Posted to the grid when its editor loses the keyboard: the edit is committed
// once the editor's own message is over, not inside it.
constexpr UINT kEditorLeft = WM_APP + 0x47;

constexpr COLORREF kRefusedColour = RGB(255, 200, 200);
constexpr COLORREF kFlaggedColour = RGB(255, 230, 140);
constexpr int kPadding = 3;

UINT HeldModifiers() {
  UINT modifiers = 0;
  if (GetKeyState(VK_SHIFT) < 0) modifiers |= kGridShift;
  if (GetKeyState(VK_CONTROL) < 0) modifiers |= kGridControl;
  if (GetKeyState(VK_MENU) < 0) modifiers |= kGridAlt;
  return modifiers;
}

}  // namespace

void Win32Grid::Register() {
  static const bool registered = [] {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = &WindowProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.hbrBackground = nullptr;
    windowClass.lpszClassName = kClassName;
    return RegisterClassExW(&windowClass) != 0;
  }();
  (void)registered;
}

Win32Grid* Win32Grid::FromHandle(HWND window) {
  if (window == nullptr) return nullptr;
  wchar_t name[32] = {};
  if (GetClassNameW(window, name, 32) == 0 || std::wstring_view(name) != kClassName) return nullptr;
  return reinterpret_cast<Win32Grid*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

Win32Grid::Win32Grid(HWND window) : m_window(window) {
  m_cells = std::make_unique<GridCells>(*this, window, GetDlgCtrlID(window));
}

Win32Grid::~Win32Grid() = default;

LRESULT CALLBACK Win32Grid::WindowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* grid = new Win32Grid(hwnd);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(grid));
    return DefWindowProcW(hwnd, message, wParam, lParam);
  }
  auto* grid = reinterpret_cast<Win32Grid*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (grid == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    delete grid;
    return DefWindowProcW(hwnd, message, wParam, lParam);
  }
  return grid->Receive(message, wParam, lParam);
}

int Win32Grid::RowHeight() const {
  HDC dc = GetDC(m_window);
  const HGDIOBJ old =
      SelectObject(dc, m_font != nullptr ? static_cast<HGDIOBJ>(m_font) : GetStockObject(DEFAULT_GUI_FONT));
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(m_window, dc);
  return metrics.tmHeight + 2 * kPadding;
}

int Win32Grid::VisibleRows() const {
  RECT client{};
  GetClientRect(m_window, &client);
  return std::max(1, (static_cast<int>(client.bottom) - HeaderHeight()) / RowHeight());
}

int Win32Grid::ColumnLeft(int column) const {
  int left = 0;
  const auto& columns = m_cells->Columns();
  for (int c = 0; c < column && static_cast<std::size_t>(c) < columns.size(); ++c)
    left += columns[static_cast<std::size_t>(c)].width;
  return left;
}

GridCell Win32Grid::CellAt(int x, int y) const {
  const int header = HeaderHeight();
  if (y < header) return {};
  const int row = m_top + (y - header) / RowHeight();
  if (row >= m_cells->RowCount()) return {};
  int left = 0;
  const auto& columns = m_cells->Columns();
  for (std::size_t c = 0; c < columns.size(); ++c) {
    if (x >= left && x < left + columns[c].width) return {row, static_cast<int>(c)};
    left += columns[c].width;
  }
  return {};
}

RECT Win32Grid::CellRect(int row, int column) {
  EnsureVisible(row);
  const int height = RowHeight();
  const int top = HeaderHeight() + (row - m_top) * height;
  const int left = ColumnLeft(column);
  const int width = m_cells->Columns()[static_cast<std::size_t>(column)].width;
  return {left, top, left + width, top + height};
}

void Win32Grid::UpdateScrollBar() {
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  info.nMin = 0;
  info.nMax = std::max(0, m_cells->RowCount() - 1);
  info.nPage = static_cast<UINT>(VisibleRows());
  info.nPos = m_top;
  SetScrollInfo(m_window, SB_VERT, &info, TRUE);
}

void Win32Grid::ScrollTo(int top) {
  top = std::clamp(top, 0, std::max(0, m_cells->RowCount() - VisibleRows()));
  if (top == m_top) return;
  m_top = top;
  if (m_editor != nullptr) m_cells->EndEdit(true);
  UpdateScrollBar();
  InvalidateRect(m_window, nullptr, FALSE);
}

void Win32Grid::EnsureVisible(int row) {
  if (row < 0) return;
  if (row < m_top) ScrollTo(row);
  else if (row >= m_top + VisibleRows()) ScrollTo(row - VisibleRows() + 1);
}

void Win32Grid::CellsChanged(int) {
  UpdateScrollBar();
  InvalidateRect(m_window, nullptr, FALSE);
}

void Win32Grid::SelectionChanged() {
  EnsureVisible(m_cells->GetSelection().current.row);
  InvalidateRect(m_window, nullptr, FALSE);
}

LRESULT Win32Grid::Notify(NMHDR& notice) {
  return SendMessageW(GetParent(m_window), WM_NOTIFY, static_cast<WPARAM>(notice.idFrom),
                      reinterpret_cast<LPARAM>(&notice));
}

void Win32Grid::OpenEditor(int row, int column, std::string_view text, const std::vector<std::string>& choices) {
  const RECT cell = CellRect(row, column);
  if (m_editor == nullptr && !choices.empty()) {
    // A drop-down of the choices, its list room for ten of them; its edit takes the keys.
    m_combo = CreateWindowExW(0, L"COMBOBOX", L"", WS_CHILD | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL, cell.left,
                              cell.top, cell.right - cell.left, (cell.bottom - cell.top) * 11, m_window, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    if (m_combo == nullptr) return;
    if (m_font != nullptr) SendMessageW(m_combo, WM_SETFONT, reinterpret_cast<WPARAM>(m_font), FALSE);
    for (const std::string& choice : choices)
      SendMessageW(m_combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Cp936ToUtf16(choice).c_str()));
    COMBOBOXINFO parts{};
    parts.cbSize = sizeof parts;
    GetComboBoxInfo(m_combo, &parts);
    m_editor = parts.hwndItem;
    if (m_editor == nullptr) {
      DestroyWindow(m_combo);
      m_combo = nullptr;
      return;
    }
    SetWindowLongPtrW(m_editor, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    m_editorProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(m_editor, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&EditorProcedure)));
  }
  if (m_editor == nullptr) {
    m_editor = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | ES_AUTOHSCROLL | ES_LEFT, cell.left + 1, cell.top + 1,
                               cell.right - cell.left - 1, cell.bottom - cell.top - 1, m_window, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
    if (m_editor == nullptr) return;
    SetWindowLongPtrW(m_editor, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    m_editorProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(m_editor, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&EditorProcedure)));
    if (m_font != nullptr) SendMessageW(m_editor, WM_SETFONT, reinterpret_cast<WPARAM>(m_font), FALSE);
  }
  const std::wstring wide = Cp936ToUtf16(text);
  SetWindowTextW(m_editor, wide.c_str());
  SendMessageW(m_editor, EM_SETSEL, wide.size(), static_cast<LPARAM>(wide.size()));
  ShowWindow(m_combo != nullptr ? m_combo : m_editor, SW_SHOW);
  SetFocus(m_editor);
}

std::string Win32Grid::EditorText() {
  if (m_editor == nullptr) return {};
  const int length = GetWindowTextLengthW(m_editor);
  std::wstring text(static_cast<std::size_t>(std::max(length, 0)) + 1, L'\0');
  const int copied = GetWindowTextW(m_editor, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(std::max(copied, 0)));
  return Utf16ToCp936(text);
}

void Win32Grid::CloseEditor() {
  if (m_editor == nullptr) return;
  const HWND editor = m_editor;
  const HWND frame = m_combo != nullptr ? m_combo : editor;
  const bool hadFocus = GetFocus() == editor;
  m_editor = nullptr;
  m_combo = nullptr;
  if (hadFocus) SetFocus(m_window);
  DestroyWindow(frame);
  InvalidateRect(m_window, nullptr, FALSE);
}

void Win32Grid::TabOut(bool backwards) {
  // As the dialog manager moves on from the control with the focus.
  SendMessageW(GetParent(m_window), WM_NEXTDLGCTL, backwards ? 1 : 0, FALSE);
}

LRESULT CALLBACK Win32Grid::EditorProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* grid = reinterpret_cast<Win32Grid*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  const WNDPROC own = grid->m_editorProcedure;
  if (hwnd != grid->m_editor) return CallWindowProcW(own, hwnd, message, wParam, lParam);
  return grid->EditorReceives(message, wParam, lParam);
}

LRESULT Win32Grid::EditorReceives(UINT message, WPARAM wParam, LPARAM lParam) {
  const HWND editor = m_editor;
  const WNDPROC own = m_editorProcedure;
  switch (message) {
    case WM_GETDLGCODE:
      // Enter, Tab and Esc are the grid's while an edit is open.
      return CallWindowProcW(own, editor, message, wParam, lParam) | DLGC_WANTALLKEYS;
    case WM_SYSKEYDOWN:
    case WM_KEYDOWN: {
      const UINT modifiers = HeldModifiers();
      if (m_combo != nullptr) {
        const bool dropped = SendMessageW(m_combo, CB_GETDROPPEDSTATE, 0, 0) != FALSE;
        // F4 and Alt+Down open the list of choices and close it again.
        if (wParam == VK_F4 || ((wParam == VK_DOWN || wParam == VK_UP) && (modifiers & kGridAlt) != 0)) {
          SendMessageW(m_combo, CB_SHOWDROPDOWN, dropped ? FALSE : TRUE, 0);
          return 0;
        }
        if (dropped) {
          // In the open list: the arrows choose; Enter takes the choice, Esc leaves the text; the edit stays open.
          if (wParam == VK_UP || wParam == VK_DOWN) break;
          if (wParam == VK_RETURN || wParam == VK_ESCAPE) {
            SendMessageW(m_combo, CB_SHOWDROPDOWN, FALSE, 0);
            return 0;
          }
        }
      }
      if (message == WM_SYSKEYDOWN) break;
      const GridCells::KeyAnswer answer = m_cells->Key(static_cast<UINT>(wParam), modifiers);
      if (answer == GridCells::KeyAnswer::kTaken) return 0;
      if (answer == GridCells::KeyAnswer::kDialogs) {
        if (wParam == VK_TAB) TabOut((modifiers & kGridShift) != 0);
        return 0;
      }
      break;
    }
    case WM_CHAR:
      // The characters of the keys the grid took: no beep, no text.
      if (wParam == L'\r' || wParam == L'\t' || wParam == 0x1B) return 0;
      break;
    case WM_KILLFOCUS:
      if (reinterpret_cast<HWND>(wParam) != editor) PostMessageW(m_window, kEditorLeft, 0, 0);
      break;
    default: break;
  }
  return CallWindowProcW(own, editor, message, wParam, lParam);
}

LRESULT Win32Grid::Receive(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETFONT:
      m_font = reinterpret_cast<HFONT>(wParam);
      if (m_editor != nullptr) SendMessageW(m_editor, WM_SETFONT, wParam, lParam);
      if (LOWORD(lParam) != 0) InvalidateRect(m_window, nullptr, TRUE);
      return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(m_font);
    case WM_GETDLGCODE: {
      LRESULT code = DLGC_WANTARROWS | DLGC_WANTCHARS;
      const auto* key = reinterpret_cast<const MSG*>(lParam);
      if (key != nullptr && key->message == WM_KEYDOWN &&
          m_cells->Classify(static_cast<UINT>(key->wParam), HeldModifiers()) != GridCells::KeyAnswer::kDialogs)
        code |= DLGC_WANTMESSAGE;
      return code;
    }
    case WM_KEYDOWN:
      if (m_cells->Key(static_cast<UINT>(wParam), HeldModifiers()) == GridCells::KeyAnswer::kTaken) return 0;
      break;
    case WM_CHAR:
      if (wParam >= 0x20 && wParam != 0x7F && !m_cells->IsEditing()) {
        const wchar_t typed = static_cast<wchar_t>(wParam);
        m_cells->Typed(Utf16ToCp936(std::wstring_view(&typed, 1)));
      }
      return 0;
    case kEditorLeft: {
      // Committed unless the keyboard came back to the editor (or its drop-down) meanwhile.
      const HWND focus = GetFocus();
      const bool inside = focus == m_editor || (m_combo != nullptr && (focus == m_combo || IsChild(m_combo, focus)));
      if (m_editor != nullptr && !inside) m_cells->EditorLeft();
      return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      SetFocus(m_window);
      const GridCell cell = CellAt(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
      if (cell.row < 0) return 0;
      if (message == WM_LBUTTONDBLCLK) {
        m_cells->DoubleClicked(cell);
      } else {
        SetCapture(m_window);
        m_cells->Pressed(cell, (wParam & MK_SHIFT) != 0);
      }
      return 0;
    }
    case WM_MOUSEMOVE:
      if ((wParam & MK_LBUTTON) != 0 && GetCapture() == m_window) {
        const GridCell cell = CellAt(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
        if (cell.row >= 0) m_cells->DraggedTo(cell);
      }
      return 0;
    case WM_LBUTTONUP:
      if (GetCapture() == m_window) ReleaseCapture();
      return 0;
    case WM_MOUSEWHEEL: ScrollTo(m_top - 3 * GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA); return 0;
    case WM_VSCROLL: {
      SCROLLINFO info{};
      info.cbSize = sizeof info;
      info.fMask = SIF_TRACKPOS;
      GetScrollInfo(m_window, SB_VERT, &info);
      switch (LOWORD(wParam)) {
        case SB_LINEUP: ScrollTo(m_top - 1); break;
        case SB_LINEDOWN: ScrollTo(m_top + 1); break;
        case SB_PAGEUP: ScrollTo(m_top - VisibleRows()); break;
        case SB_PAGEDOWN: ScrollTo(m_top + VisibleRows()); break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: ScrollTo(info.nTrackPos); break;
        case SB_TOP: ScrollTo(0); break;
        case SB_BOTTOM: ScrollTo(m_cells->RowCount()); break;
        default: break;
      }
      return 0;
    }
    case WM_SIZE:
      UpdateScrollBar();
      ScrollTo(m_top);
      return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: InvalidateRect(m_window, nullptr, FALSE); return 0;
    case WM_ERASEBKGND: return 1;  // the painting covers it all
    case WM_PAINT: Paint(); return 0;
    default: break;
  }
  return DefWindowProcW(m_window, message, wParam, lParam);
}

void Win32Grid::Paint() {
  PAINTSTRUCT paint{};
  HDC dc = BeginPaint(m_window, &paint);
  RECT client{};
  GetClientRect(m_window, &client);
  // Drawn off the screen, then shown at once: no flicker while typing.
  HDC memory = CreateCompatibleDC(dc);
  HBITMAP bitmap = CreateCompatibleBitmap(dc, std::max(1, static_cast<int>(client.right)),
                                          std::max(1, static_cast<int>(client.bottom)));
  const HGDIOBJ oldBitmap = SelectObject(memory, bitmap);
  const HGDIOBJ oldFont =
      SelectObject(memory, m_font != nullptr ? static_cast<HGDIOBJ>(m_font) : GetStockObject(DEFAULT_GUI_FONT));
  SetBkMode(memory, TRANSPARENT);
  FillRect(memory, &client, GetSysColorBrush(COLOR_WINDOW));

  const int height = RowHeight();
  const auto& columns = m_cells->Columns();
  const GridSelection selection = m_cells->GetSelection();
  const bool focused = GetFocus() == m_window || (m_editor != nullptr && GetFocus() == m_editor);
  HPEN lines = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
  const HGDIOBJ oldPen = SelectObject(memory, lines);

  const auto drawText = [&](const RECT& cell, std::string_view text, int format, COLORREF colour) {
    RECT inner{cell.left + kPadding, cell.top, cell.right - kPadding, cell.bottom};
    const std::wstring wide = Cp936ToUtf16(text);
    SetTextColor(memory, colour);
    DrawTextW(memory, wide.c_str(), static_cast<int>(wide.size()), &inner,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS |
                  ((format & LVCFMT_RIGHT) != 0 ? DT_RIGHT : DT_LEFT));
  };

  // The headings.
  int left = 0;
  for (const GridCells::Column& column : columns) {
    RECT cell{left, 0, left + column.width, height};
    FillRect(memory, &cell, GetSysColorBrush(COLOR_BTNFACE));
    drawText(cell, column.heading, column.format, GetSysColor(COLOR_BTNTEXT));
    MoveToEx(memory, cell.right - 1, 0, nullptr);
    LineTo(memory, cell.right - 1, height);
    left += column.width;
  }
  MoveToEx(memory, 0, height - 1, nullptr);
  LineTo(memory, left, height - 1);

  // The rows in view.
  const int last = std::min(m_cells->RowCount(), m_top + VisibleRows() + 1);
  for (int row = m_top; row < last; ++row) {
    const int top = height + (row - m_top) * height;
    left = 0;
    for (std::size_t c = 0; c < columns.size(); ++c) {
      const int column = static_cast<int>(c);
      RECT cell{left, top, left + columns[c].width, top + height};
      const bool selected = selection.Holds(row, column) && selection.current.row >= 0;
      const GridMark mark = m_cells->Mark(row, column);
      COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
      if (selected && focused && GridCell{row, column} != selection.current) {
        FillRect(memory, &cell, GetSysColorBrush(COLOR_HIGHLIGHT));
        text = GetSysColor(COLOR_HIGHLIGHTTEXT);
      } else {
        COLORREF back = columns[c].readOnly ? GetSysColor(COLOR_BTNFACE) : GetSysColor(COLOR_WINDOW);
        if (mark == GridMark::kRefused) back = kRefusedColour;
        if (mark == GridMark::kFlagged) back = kFlaggedColour;
        if (selected && !focused) back = GetSysColor(COLOR_BTNSHADOW);
        HBRUSH brush = CreateSolidBrush(back);
        FillRect(memory, &cell, brush);
        DeleteObject(brush);
      }
      drawText(cell, m_cells->Text(row, column), columns[c].format, text);
      MoveToEx(memory, cell.right - 1, cell.top, nullptr);
      LineTo(memory, cell.right - 1, cell.bottom);
      MoveToEx(memory, cell.left, cell.bottom - 1, nullptr);
      LineTo(memory, cell.right, cell.bottom - 1);
      if (GridCell{row, column} == selection.current && focused) {
        RECT frame{cell.left, cell.top, cell.right - 1, cell.bottom - 1};
        FrameRect(memory, &frame, GetSysColorBrush(COLOR_WINDOWTEXT));
        InflateRect(&frame, -1, -1);
        FrameRect(memory, &frame, GetSysColorBrush(COLOR_WINDOWTEXT));
      }
      left += columns[c].width;
    }
  }

  BitBlt(dc, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
  SelectObject(memory, oldPen);
  DeleteObject(lines);
  SelectObject(memory, oldFont);
  SelectObject(memory, oldBitmap);
  DeleteObject(bitmap);
  DeleteDC(memory);
  EndPaint(m_window, &paint);
}
