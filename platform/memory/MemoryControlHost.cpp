#include "platform/memory/MemoryControlHost.h"

#include "platform/CDialog.h"
#include "platform/CommonControls.h"
#include "platform/Cp936.h"
#include "platform/DialogUnits.h"
#include "platform/Messages.h"
#include "platform/Styles.h"

#include <algorithm>
#include <cstddef>

namespace {

// The dialog font's base units on the real window.
constexpr DialogBaseUnits kBaseUnits{6, 12};

template <class Vector>
bool Holds(const Vector& v, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < v.size();
}

}  // namespace

MemoryControlHost::MemoryControlHost(const DialogTemplate& dialogTemplate, CDialog* dialog)
    : m_template(dialogTemplate), m_dialog(dialog) {
  m_controls.reserve(dialogTemplate.items.size());
  for (const DialogItemTemplate& item : dialogTemplate.items) {
    Control control{item.kind, item.id, item.style, Utf8ToCp936(item.text)};
    control.rect = ItemPixels(kBaseUnits, item);
    m_controls.push_back(std::move(control));
  }
}

MemoryControlHost::~MemoryControlHost() { Close(); }

LRESULT MemoryControlHost::Open(CDialog& dialog) {
  m_dialog = &dialog;
  return dialog.OpenWindow(*this);
}

void MemoryControlHost::Close() {
  if (m_dialog == nullptr) return;
  // A modal run detaches its window itself.
  if (m_dialog->GetHost() == this) m_dialog->DetachHost();
  m_dialog = nullptr;
}

void MemoryControlHost::RunModal() {
  if (m_run) m_run();
}

void MemoryControlHost::Notify(Control& control, UINT code) {
  if (m_dialog == nullptr) return;
  m_dialog->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(control.id), code),
                        reinterpret_cast<LPARAM>(ToHandle(control)));
}

void MemoryControlHost::Type(int id, std::string_view cp936Text) {
  if (!TakesInput()) return;
  Control* control = FindById(id);
  if (control == nullptr) return;
  control->text = cp936Text;
  control->wholeTextSelected = false;
  m_focus = control;
  if (control->kind == ControlKind::Edit) Notify(*control, EN_CHANGE);
}

void MemoryControlHost::Click(int id) {
  if (!TakesInput()) return;
  if (Control* control = FindById(id)) Notify(*control, BN_CLICKED);
}

void MemoryControlHost::NotifyItemChanged(Control& list, int row, UINT newState, UINT oldState) {
  if (m_dialog == nullptr) return;
  NMLISTVIEW notice = ListItemChanged(ToHandle(list), list.id, row, newState, oldState);
  m_dialog->SendMessage(WM_NOTIFY, static_cast<WPARAM>(list.id), reinterpret_cast<LPARAM>(&notice));
}

void MemoryControlHost::Press(DialogKey key) {
  if (TakesInput()) PressDialogKey(*m_dialog, m_template, key);
}

void MemoryControlHost::SysCommand(UINT command, LPARAM lParam) {
  if (TakesInput()) m_dialog->SendMessage(WM_SYSCOMMAND, command, lParam);
}

void MemoryControlHost::Focus(int id) {
  if (!TakesInput()) return;
  if (Control* control = FindById(id)) m_focus = control;
}

void MemoryControlHost::ClickRow(int id, int row) {
  if (!TakesInput()) return;
  Control* list = FindById(id);
  if (list == nullptr || list->kind != ControlKind::ListView || !Holds(list->rows, row)) return;
  m_focus = list;
  SelectItem(ToHandle(*list), row);
}

void MemoryControlHost::MoveSelection(int step) {
  if (!TakesInput() || m_focus == nullptr || m_focus->kind != ControlKind::ListView || m_focus->rows.empty()) return;
  const int last = static_cast<int>(m_focus->rows.size()) - 1;
  const int from = m_focus->selectedRow;
  const int to = from < 0 ? 0 : std::clamp(from + step, 0, last);
  if (to != from) SelectItem(ToHandle(*m_focus), to);
}

void MemoryControlHost::PressDown() { MoveSelection(1); }

void MemoryControlHost::PressUp() { MoveSelection(-1); }

bool MemoryControlHost::PaintControl(int id) {
  Control* control = FindById(id);
  if (m_dialog == nullptr || control == nullptr || control->kind != ControlKind::Drawing || m_drawing) return false;
  m_drawn.clear();
  DRAWITEMSTRUCT item = DrawItem(ToHandle(*control), id, reinterpret_cast<HDC>(&m_drawingContext),
                                 control->rect.Width(), control->rect.Height());
  m_drawing = true;
  const LRESULT drawn = m_dialog->SendMessage(WM_DRAWITEM, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(&item));
  m_drawing = false;
  return drawn != 0;
}

MemoryControlHost::Control* MemoryControlHost::FindById(int id) {
  const auto it = std::find_if(m_controls.begin(), m_controls.end(), [id](const Control& c) { return c.id == id; });
  return it != m_controls.end() ? &*it : nullptr;
}

const std::string& MemoryControlHost::Text(int id) {
  static const std::string none;
  const Control* control = FindById(id);
  return control != nullptr ? control->text : none;
}

int MemoryControlHost::SetTextCount(int id) {
  const Control* control = FindById(id);
  return control != nullptr ? control->setTextCount : -1;
}

int MemoryControlHost::FocusId() const { return m_focus != nullptr ? m_focus->id : 0; }

bool MemoryControlHost::WholeTextSelected(int id) {
  const Control* control = FindById(id);
  return control != nullptr && control->wholeTextSelected;
}

bool MemoryControlHost::DefaultProcessedContains(UINT message, WPARAM wParam) const {
  return std::any_of(m_defaultProcessed.begin(), m_defaultProcessed.end(),
                     [&](const Message& m) { return m.message == message && m.wParam == wParam; });
}

MemoryControlHost::Control* MemoryControlHost::FromHandle(HWND control) {
  for (Control& c : m_controls)
    if (ToHandle(c) == control) return &c;
  return nullptr;
}

HWND MemoryControlHost::Handle() { return reinterpret_cast<HWND>(this); }

HWND MemoryControlHost::FindControl(int id) {
  Control* control = FindById(id);
  return control != nullptr ? ToHandle(*control) : nullptr;
}

std::string MemoryControlHost::GetText(HWND control) {
  const Control* c = FromHandle(control);
  return c != nullptr ? c->text : std::string();
}

void MemoryControlHost::SetText(HWND control, std::string_view text) {
  Control* c = FromHandle(control);
  if (c == nullptr) return;
  c->text = text;
  ++c->setTextCount;
  c->wholeTextSelected = false;  // a new text puts the caret at its start
  // An edit reports every change to its dialog, the program's own included.
  if (c->kind == ControlKind::Edit) Notify(*c, EN_CHANGE);
}

void MemoryControlHost::SetFocus(HWND control) {
  if (Control* c = FromHandle(control)) m_focus = c;
}

HWND MemoryControlHost::GetFocus() { return m_focus != nullptr ? ToHandle(*m_focus) : nullptr; }

void MemoryControlHost::SelectAll(HWND control) {
  if (Control* c = FromHandle(control)) c->wholeTextSelected = true;
}

MemoryControlHost::Control* MemoryControlHost::List(HWND control) {
  Control* c = FromHandle(control);
  return c != nullptr && c->kind == ControlKind::ListView ? c : nullptr;
}

int MemoryControlHost::InsertColumn(HWND list, int column, std::string_view heading, int format, int width) {
  Control* c = List(list);
  if (c == nullptr || column < 0) return -1;
  const auto at = std::min(static_cast<std::size_t>(column), c->columns.size());
  c->columns.insert(c->columns.begin() + static_cast<std::ptrdiff_t>(at), {std::string(heading), format, width});
  for (std::vector<std::string>& row : c->rows) row.insert(row.begin() + static_cast<std::ptrdiff_t>(at), std::string());
  return static_cast<int>(at);
}

int MemoryControlHost::InsertItem(HWND list, int row, std::string_view text) {
  Control* c = List(list);
  if (c == nullptr || row < 0 || c->columns.empty()) return -1;
  const auto at = std::min(static_cast<std::size_t>(row), c->rows.size());
  std::vector<std::string> texts(c->columns.size());
  texts[0] = text;
  c->rows.insert(c->rows.begin() + static_cast<std::ptrdiff_t>(at), std::move(texts));
  if (c->selectedRow >= static_cast<int>(at)) ++c->selectedRow;
  return static_cast<int>(at);
}

bool MemoryControlHost::SetItemText(HWND list, int row, int column, std::string_view text) {
  Control* c = List(list);
  if (c == nullptr || !Holds(c->rows, row) || !Holds(c->columns, column)) return false;
  c->rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = text;
  return true;
}

std::string MemoryControlHost::GetItemText(HWND list, int row, int column) {
  Control* c = List(list);
  if (c == nullptr || !Holds(c->rows, row) || !Holds(c->columns, column)) return {};
  return c->rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

int MemoryControlHost::GetItemCount(HWND list) {
  Control* c = List(list);
  return c != nullptr ? static_cast<int>(c->rows.size()) : 0;
}

void MemoryControlHost::DeleteAllItems(HWND list) {
  Control* c = List(list);
  if (c == nullptr) return;
  SelectItem(list, -1);
  c->rows.clear();
}

int MemoryControlHost::GetSelectedItem(HWND list) {
  Control* c = List(list);
  return c != nullptr ? c->selectedRow : -1;
}

void MemoryControlHost::SelectItem(HWND list, int row) {
  Control* c = List(list);
  if (c == nullptr) return;
  if (!Holds(c->rows, row)) row = -1;
  const int previous = c->selectedRow;
  if (row == previous) return;
  c->selectedRow = row;
  if (previous >= 0) NotifyItemChanged(*c, previous, 0, LVIS_SELECTED);
  if (row >= 0) NotifyItemChanged(*c, row, LVIS_SELECTED, 0);
}

void MemoryControlHost::Invalidate(HWND control) {
  if (Control* c = FromHandle(control)) ++c->invalidateCount;
}

CRect MemoryControlHost::MapDialogRect(const CRect& dialogUnits) {
  return DialogUnitsToPixels(kBaseUnits, dialogUnits);
}

void MemoryControlHost::SetIcon(HICON icon, bool big) {
  (big ? m_bigIcon : m_smallIcon) = icon;
  ++m_setIconCount;
}

HDC MemoryControlHost::BeginPaint() {
  if (m_paintFails) return nullptr;
  ++m_openPaintContexts;
  return reinterpret_cast<HDC>(&m_paintContext);
}

void MemoryControlHost::DrawIcon(HDC, int x, int y, HICON icon) { m_drawnIcons.push_back({x, y, icon}); }

void MemoryControlHost::EndPaint(HDC) { --m_openPaintContexts; }

bool MemoryControlHost::IsOpen(HDC dc) {
  return (m_drawing && dc == reinterpret_cast<HDC>(&m_drawingContext)) ||
         (m_openPaintContexts > 0 && dc == reinterpret_cast<HDC>(&m_paintContext));
}

void MemoryControlHost::FillRect(HDC dc, const CRect& rect, COLORREF colour) {
  if (!IsOpen(dc)) return;
  Shape shape{Shape::Kind::Fill};
  shape.rect = rect;
  shape.colour = colour;
  m_drawn.push_back(std::move(shape));
}

void MemoryControlHost::Polyline(HDC dc, std::span<const CPoint> points, const CPen& pen) {
  if (!IsOpen(dc)) return;
  Shape shape{Shape::Kind::Line};
  shape.points.assign(points.begin(), points.end());
  shape.pen = pen;
  m_drawn.push_back(std::move(shape));
}

void MemoryControlHost::TextOut(HDC dc, CPoint at, std::string_view text, COLORREF colour, UINT align) {
  if (!IsOpen(dc)) return;
  Shape shape{Shape::Kind::Text};
  shape.at = at;
  shape.text = text;
  shape.colour = colour;
  shape.align = align;
  m_drawn.push_back(std::move(shape));
}

CSize MemoryControlHost::GetTextExtent(HDC, std::string_view text) {
  // The dialog font's cells: a Latin letter one base width, a Chinese character (two bytes) two.
  return {static_cast<int>(text.size()) * kBaseUnits.x, kBaseUnits.y};
}

LRESULT MemoryControlHost::DefaultProcessing(UINT message, WPARAM wParam, LPARAM lParam) {
  m_defaultProcessed.push_back({message, wParam, lParam});
  return 0;
}

void MemoryControlHost::EndDialog(int result) {
  m_endResult = result;
  ++m_endDialogCount;
}
