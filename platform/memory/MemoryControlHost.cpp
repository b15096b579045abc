#include "platform/memory/MemoryControlHost.h"

#include "platform/CDialog.h"
#include "platform/ComboHost.h"
#include "platform/CommonControls.h"
#include "platform/Cp936.h"
#include "platform/DialogUnits.h"
#include "platform/GridCells.h"
#include "platform/ListHost.h"
#include "platform/Messages.h"
#include "platform/PaintContext.h"
#include "platform/Styles.h"
#include "platform/SystemMenu.h"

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

// A list control's rows in memory: its texts, columns and selection live in
// its Control, where tests read them.
class MemoryControlHost::MemoryList final : public ListHost {
public:
  MemoryList(MemoryControlHost& host, Control& control) : m_host(host), m_control(control) {}
  Control& Of() const { return m_control; }

  int InsertColumn(int column, std::string_view heading, int format, int width) override {
    if (column < 0) return -1;
    const auto at = std::min(static_cast<std::size_t>(column), m_control.columns.size());
    m_control.columns.insert(m_control.columns.begin() + static_cast<std::ptrdiff_t>(at),
                             {std::string(heading), format, width});
    for (std::vector<std::string>& row : m_control.rows)
      row.insert(row.begin() + static_cast<std::ptrdiff_t>(at), std::string());
    return static_cast<int>(at);
  }

  bool DeleteColumn(int column) override {
    if (!Holds(m_control.columns, column)) return false;
    m_control.columns.erase(m_control.columns.begin() + column);
    for (std::vector<std::string>& row : m_control.rows) row.erase(row.begin() + column);
    return true;
  }

  int InsertItem(int row, std::string_view text) override {
    if (row < 0 || m_control.columns.empty()) return -1;
    const auto at = std::min(static_cast<std::size_t>(row), m_control.rows.size());
    std::vector<std::string> texts(m_control.columns.size());
    texts[0] = text;
    m_control.rows.insert(m_control.rows.begin() + static_cast<std::ptrdiff_t>(at), std::move(texts));
    if (m_control.selectedRow >= static_cast<int>(at)) ++m_control.selectedRow;
    return static_cast<int>(at);
  }

  bool SetItemText(int row, int column, std::string_view text) override {
    if (!Holds(m_control.rows, row) || !Holds(m_control.columns, column)) return false;
    m_control.rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = text;
    return true;
  }

  void DeleteAllItems() override {
    SelectItem(-1);
    m_control.rows.clear();
  }

  int GetSelectedItem() override { return m_control.selectedRow; }

  void SelectItem(int row) override {
    if (!Holds(m_control.rows, row)) row = -1;
    const int previous = m_control.selectedRow;
    if (row == previous) return;
    m_control.selectedRow = row;
    if (previous >= 0) NotifyItemChanged(previous, 0, LVIS_SELECTED);
    if (row >= 0) NotifyItemChanged(row, LVIS_SELECTED, 0);
  }

private:
  void NotifyItemChanged(int row, UINT newState, UINT oldState) {
    if (m_host.m_dialog == nullptr) return;
    NMLISTVIEW notice = ListItemChanged(m_host.ToHandle(m_control), m_control.id, row, newState, oldState);
    m_host.m_dialog->SendMessage(WM_NOTIFY, static_cast<WPARAM>(m_control.id), reinterpret_cast<LPARAM>(&notice));
  }

  MemoryControlHost& m_host;
  Control& m_control;
};

// A combo box's items in memory, kept in its Control; the chosen item's text is the control's.
class MemoryControlHost::MemoryCombo final : public ComboHost {
public:
  MemoryCombo(MemoryControlHost& host, Control& control) : m_host(host), m_control(control) {}
  Control& Of() const { return m_control; }

  int AddString(std::string_view text) override {
    m_control.items.emplace_back(text);
    return static_cast<int>(m_control.items.size()) - 1;
  }
  void ResetContent() override {
    m_control.items.clear();
    Choose(-1);
  }
  int GetCount() override { return static_cast<int>(m_control.items.size()); }
  int GetCurSel() override { return m_control.chosenItem; }
  int SetCurSel(int index) override {
    Choose(Holds(m_control.items, index) ? index : -1);
    return m_control.chosenItem;
  }
  std::optional<std::string> GetLBText(int index) override {
    if (!Holds(m_control.items, index)) return std::nullopt;
    return m_control.items[static_cast<std::size_t>(index)];
  }
  bool IsDroppedDown() override { return m_control.droppedDown; }

  // The user's choice: shown, and reported when it changed.
  void ChooseByUser(int index) {
    if (!Holds(m_control.items, index) || index == m_control.chosenItem) return;
    Choose(index);
    m_host.Notify(m_control, CBN_SELCHANGE);
  }

private:
  void Choose(int index) {
    m_control.chosenItem = index;
    m_control.text = index >= 0 ? m_control.items[static_cast<std::size_t>(index)] : std::string();
  }

  MemoryControlHost& m_host;
  Control& m_control;
};

// A grid in memory: its cells, and the text of its editor while an edit is open.
class MemoryControlHost::MemoryGrid final : public GridView {
public:
  MemoryGrid(MemoryControlHost& host, Control& control)
      : m_host(host), m_control(control), m_cells(*this, host.ToHandle(control), control.id) {}
  const Control& Of() const { return m_control; }
  GridCells& Cells() { return m_cells; }
  const std::string* Editor() const { return m_editorOpen ? &m_editor : nullptr; }
  std::string& EditorTextToType() { return m_editor; }

  void CellsChanged(int) override {}
  void SelectionChanged() override {}
  void OpenEditor(int, int, std::string_view text, const std::vector<std::string>& choices) override {
    m_editor = text;
    m_editorOpen = true;
    m_choices = choices;
  }
  const std::vector<std::string>& Choices() const { return m_choices; }
  std::string EditorText() override { return m_editor; }
  void CloseEditor() override {
    m_editorOpen = false;
    m_editor.clear();
  }
  LRESULT Notify(NMHDR& notice) override {
    if (m_host.m_dialog == nullptr) return 0;
    return m_host.m_dialog->SendMessage(WM_NOTIFY, static_cast<WPARAM>(m_control.id),
                                        reinterpret_cast<LPARAM>(&notice));
  }

private:
  MemoryControlHost& m_host;
  Control& m_control;
  GridCells m_cells;
  std::string m_editor;
  bool m_editorOpen = false;
  std::vector<std::string> m_choices;
};

// What is drawn on an open paint context, recorded in order.
class MemoryControlHost::MemoryPainting final : public PaintContext {
public:
  explicit MemoryPainting(MemoryControlHost& host) : m_host(host) {}

  void DrawIcon(int x, int y, HICON icon) override { m_host.m_drawnIcons.push_back({x, y, icon}); }

  void FillRect(const CRect& rect, COLORREF colour) override {
    Shape shape{Shape::Kind::Fill};
    shape.rect = rect;
    shape.colour = colour;
    m_host.m_drawn.push_back(std::move(shape));
  }

  void Polyline(std::span<const CPoint> points, const CPen& pen) override {
    Shape shape{Shape::Kind::Line};
    shape.points.assign(points.begin(), points.end());
    shape.pen = pen;
    m_host.m_drawn.push_back(std::move(shape));
  }

  void TextOut(CPoint at, std::string_view text, COLORREF colour, UINT align) override {
    Shape shape{Shape::Kind::Text};
    shape.at = at;
    shape.text = text;
    shape.colour = colour;
    shape.align = align;
    m_host.m_drawn.push_back(std::move(shape));
  }

  CSize GetTextExtent(std::string_view text) override { return MemoryControlHost::TextExtent(text); }

private:
  MemoryControlHost& m_host;
};

MemoryControlHost::MemoryControlHost(const DialogTemplate& dialogTemplate, CDialog* dialog)
    : m_template(dialogTemplate), m_dialog(dialog), m_windowText(Utf8ToCp936(dialogTemplate.caption)) {
  m_controls.reserve(dialogTemplate.items.size());
  for (const DialogItemTemplate& item : dialogTemplate.items) {
    Control control{item.kind, item.id, item.style, Utf8ToCp936(item.text)};
    control.rect = ItemPixels(kBaseUnits, item);
    m_controls.push_back(std::move(control));
  }
  for (Control& control : m_controls) {
    if (control.kind == ControlKind::ListView) m_lists.push_back(std::make_unique<MemoryList>(*this, control));
    if (control.kind == ControlKind::ComboBox) m_combos.push_back(std::make_unique<MemoryCombo>(*this, control));
    if (control.kind == ControlKind::Grid) m_grids.push_back(std::make_unique<MemoryGrid>(*this, control));
  }
  m_painting = std::make_unique<MemoryPainting>(*this);
  AppendStandardSystemMenuItems(m_systemMenu);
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

void MemoryControlHost::Press(DialogKey key) {
  if (!TakesInput()) return;
  // The open list of a combo box takes Enter and Esc: they close it.
  if (Control* combo = FocusedCombo();
      combo != nullptr && combo->droppedDown && (key == DialogKey::kEnter || key == DialogKey::kEscape)) {
    combo->droppedDown = false;
    return;
  }
  PressDialogKey(*m_dialog, m_template, key);
}

void MemoryControlHost::SysCommand(UINT command, LPARAM lParam) {
  if (TakesInput()) m_dialog->SendMessage(WM_SYSCOMMAND, command, lParam);
}

void MemoryControlHost::Focus(int id) {
  if (!TakesInput()) return;
  Control* control = FindById(id);
  if (control == nullptr) return;
  if (m_focus != nullptr && m_focus != control)
    if (MemoryGrid* grid = MemoryGridOf(*m_focus)) grid->Cells().EditorLeft();
  m_focus = control;
}

void MemoryControlHost::ClickRow(int id, int row) {
  if (!TakesInput()) return;
  Control* list = FindById(id);
  if (list == nullptr || list->kind != ControlKind::ListView || !Holds(list->rows, row)) return;
  m_focus = list;
  ListOf(*list)->SelectItem(row);
}

void MemoryControlHost::MoveSelection(int step) {
  if (Control* combo = FocusedCombo()) {
    // From nothing chosen, either arrow chooses the first item.
    const int from = combo->chosenItem;
    const int last = static_cast<int>(combo->items.size()) - 1;
    if (last >= 0) ComboOf(*combo)->ChooseByUser(from < 0 ? 0 : std::clamp(from + step, 0, last));
    return;
  }
  if (!TakesInput() || m_focus == nullptr || m_focus->kind != ControlKind::ListView || m_focus->rows.empty()) return;
  const int last = static_cast<int>(m_focus->rows.size()) - 1;
  const int from = m_focus->selectedRow;
  const int to = from < 0 ? 0 : std::clamp(from + step, 0, last);
  if (to != from) ListOf(*m_focus)->SelectItem(to);
}

void MemoryControlHost::PressDown() { MoveSelection(1); }

void MemoryControlHost::PressUp() { MoveSelection(-1); }

MemoryControlHost::Control* MemoryControlHost::FocusedCombo() {
  return TakesInput() && m_focus != nullptr && m_focus->kind == ControlKind::ComboBox ? m_focus : nullptr;
}

void MemoryControlHost::PressF4() {
  if (Control* combo = FocusedCombo()) combo->droppedDown = !combo->droppedDown;
}

void MemoryControlHost::PressAltDown() {
  if (Control* combo = FocusedCombo()) combo->droppedDown = true;
}

void MemoryControlHost::TypeCharacter(char c) {
  Control* combo = FocusedCombo();
  if (combo == nullptr || combo->items.empty()) return;
  const auto lower = [](char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; };
  const int count = static_cast<int>(combo->items.size());
  for (int k = 1; k <= count; ++k) {
    const int index = (combo->chosenItem + k + count) % count;
    const std::string& text = combo->items[static_cast<std::size_t>(index)];
    if (!text.empty() && lower(text[0]) == lower(c)) {
      ComboOf(*combo)->ChooseByUser(index);
      return;
    }
  }
}

void MemoryControlHost::TabFrom(Control& control, bool backwards) {
  // The next tab stop in template order, round to the first.
  const auto count = static_cast<std::ptrdiff_t>(m_controls.size());
  const std::ptrdiff_t from = &control - m_controls.data();
  for (std::ptrdiff_t step = 1; step < count; ++step) {
    const std::ptrdiff_t at = ((backwards ? from - step : from + step) % count + count) % count;
    Control& next = m_controls[static_cast<std::size_t>(at)];
    if ((next.style & WS_TABSTOP) != 0 && (next.style & WS_DISABLED) == 0) {
      m_focus = &next;
      return;
    }
  }
}

void MemoryControlHost::ClickItem(int id, int index) {
  if (!TakesInput()) return;
  Control* combo = FindById(id);
  if (combo == nullptr || combo->kind != ControlKind::ComboBox || !combo->droppedDown) return;
  combo->droppedDown = false;
  ComboOf(*combo)->ChooseByUser(index);
}

MemoryControlHost::MemoryCombo* MemoryControlHost::ComboOf(Control& control) {
  for (const std::unique_ptr<MemoryCombo>& combo : m_combos)
    if (&combo->Of() == &control) return combo.get();
  return nullptr;
}

ComboHost* MemoryControlHost::Combo(HWND control) {
  Control* c = FromHandle(control);
  return c != nullptr ? ComboOf(*c) : nullptr;
}

void MemoryControlHost::PressKey(UINT key, UINT modifiers) {
  if (!TakesInput()) return;
  MemoryGrid* grid = m_focus != nullptr ? MemoryGridOf(*m_focus) : nullptr;
  GridCells::KeyAnswer answer = GridCells::KeyAnswer::kDialogs;
  if (grid != nullptr) {
    answer = grid->Cells().Key(key, modifiers);
    // The editor's own keys: Backspace takes the last character back.
    if (answer == GridCells::KeyAnswer::kHosts && grid->Editor() != nullptr && key == VK_BACK &&
        !grid->EditorTextToType().empty())
      grid->EditorTextToType().pop_back();
  }
  if (answer != GridCells::KeyAnswer::kDialogs) return;
  const bool plain = modifiers == 0;
  if (key == VK_RETURN && plain) PressEnter();
  else if (key == VK_ESCAPE && plain) PressEscape();
  else if (key == 0x70 && plain) PressF1();
  else if (key == 0x73 && modifiers == kGridAlt) Press(DialogKey::kClose);
  else if (key == VK_TAB && (modifiers & ~kGridShift) == 0 && m_focus != nullptr) TabFrom(*m_focus, modifiers != 0);
  else if (key == VK_DOWN && plain) PressDown();
  else if (key == VK_UP && plain) PressUp();
}

void MemoryControlHost::TypeText(std::string_view cp936Text) {
  if (!TakesInput() || m_focus == nullptr) return;
  if (MemoryGrid* grid = MemoryGridOf(*m_focus)) {
    if (grid->Editor() == nullptr) grid->Cells().Typed(cp936Text);
    else grid->EditorTextToType() += cp936Text;
    return;
  }
  if (m_focus->kind == ControlKind::Edit) {
    m_focus->text += cp936Text;
    Notify(*m_focus, EN_CHANGE);
  }
}

void MemoryControlHost::ClickCell(int id, GridCell cell, bool shift) {
  if (!TakesInput()) return;
  Control* control = FindById(id);
  MemoryGrid* grid = control != nullptr ? MemoryGridOf(*control) : nullptr;
  if (grid == nullptr) return;
  // The focus leaving an edit elsewhere first, as a click does.
  if (m_focus != nullptr && m_focus != control)
    if (MemoryGrid* other = MemoryGridOf(*m_focus)) other->Cells().EditorLeft();
  m_focus = control;
  grid->Cells().Pressed(cell, shift);
}

void MemoryControlHost::DoubleClickCell(int id, GridCell cell) {
  if (!TakesInput()) return;
  Control* control = FindById(id);
  MemoryGrid* grid = control != nullptr ? MemoryGridOf(*control) : nullptr;
  if (grid == nullptr) return;
  m_focus = control;
  grid->Cells().DoubleClicked(cell);
}

MemoryControlHost::MemoryGrid* MemoryControlHost::MemoryGridOf(const Control& control) {
  for (const std::unique_ptr<MemoryGrid>& grid : m_grids)
    if (&grid->Of() == &control) return grid.get();
  return nullptr;
}

GridCells* MemoryControlHost::GridCellsOf(int id) {
  Control* control = FindById(id);
  MemoryGrid* grid = control != nullptr ? MemoryGridOf(*control) : nullptr;
  return grid != nullptr ? &grid->Cells() : nullptr;
}

std::vector<std::string> MemoryControlHost::EditorChoices(int id) {
  Control* control = FindById(id);
  MemoryGrid* grid = control != nullptr ? MemoryGridOf(*control) : nullptr;
  return grid != nullptr && grid->Editor() != nullptr ? grid->Choices() : std::vector<std::string>{};
}

const std::string* MemoryControlHost::EditorText(int id) {
  Control* control = FindById(id);
  MemoryGrid* grid = control != nullptr ? MemoryGridOf(*control) : nullptr;
  return grid != nullptr ? grid->Editor() : nullptr;
}

void MemoryControlHost::Resize(int width, int height) {
  m_clientRect = {0, 0, width, height};
  if (m_dialog != nullptr)
    m_dialog->SendMessage(WM_SIZE, 0,
                          static_cast<LPARAM>(MAKEWPARAM(static_cast<unsigned>(width), static_cast<unsigned>(height))));
}

GridHost* MemoryControlHost::Grid(HWND control) {
  Control* c = FromHandle(control);
  MemoryGrid* grid = c != nullptr ? MemoryGridOf(*c) : nullptr;
  return grid != nullptr ? &grid->Cells() : nullptr;
}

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

void MemoryControlHost::SetText(HWND control, std::string_view text) {
  if (control == Handle()) {
    m_windowText = text;  // the title
    return;
  }
  Control* c = FromHandle(control);
  if (c == nullptr) return;
  c->text = text;
  ++c->setTextCount;
  c->wholeTextSelected = false;  // a new text puts the caret at its start
  // An edit reports every change to its dialog, the program's own included.
  if (c->kind == ControlKind::Edit) Notify(*c, EN_CHANGE);
}

MemoryControlHost::MemoryList* MemoryControlHost::ListOf(Control& control) {
  for (const std::unique_ptr<MemoryList>& list : m_lists)
    if (&list->Of() == &control) return list.get();
  return nullptr;
}

HDC MemoryControlHost::BeginPaint() {
  if (m_paintFails) return nullptr;
  ++m_openPaintContexts;
  return reinterpret_cast<HDC>(&m_paintContext);
}

CRect MemoryControlHost::MapDialogRect(const CRect& dialogUnits) {
  return DialogUnitsToPixels(kBaseUnits, dialogUnits);
}

ListHost* MemoryControlHost::List(HWND control) {
  Control* c = FromHandle(control);
  return c != nullptr ? ListOf(*c) : nullptr;
}

// The dialog font's cells: a Latin letter one base width, a Chinese character (two bytes) two.
CSize MemoryControlHost::TextExtent(std::string_view text) {
  return {static_cast<int>(text.size()) * kBaseUnits.x, kBaseUnits.y};
}

PaintContext* MemoryControlHost::Painting(HDC dc) {
  const bool open = (m_drawing && dc == reinterpret_cast<HDC>(&m_drawingContext)) ||
                    (m_openPaintContexts > 0 && dc == reinterpret_cast<HDC>(&m_paintContext));
  return open ? m_painting.get() : nullptr;
}
