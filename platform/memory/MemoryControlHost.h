#pragma once

#include "platform/CMenu.h"
#include "platform/CPen.h"
#include "platform/CPoint.h"
#include "platform/CRect.h"
#include "platform/CSize.h"
#include "platform/DialogKeys.h"
#include "platform/GridHost.h"
#include "platform/ModalWindow.h"
#include "platform/Resources.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CDialog;
class GridCells;

// A dialog window held in memory: the controls of a template with their texts,
// the focus and selection, the window's flags, and a record of what the
// framework asked of it. Texts are code page 936 bytes, as on the real window.
// Dialog units become pixels at the 6 x 12 base units of the dialog font.
class MemoryControlHost : public ModalWindow {
public:
  struct Column {
    std::string heading;
    int format;
    int width;
  };
  struct Control {
    ControlKind kind;
    int id;
    DWORD style;
    std::string text;
    CRect rect{};          // pixels
    int setTextCount = 0;  // SetText calls by the framework
    bool wholeTextSelected = false;
    // A list's columns, its rows (one text per column) and its selected row.
    std::vector<Column> columns{};
    std::vector<std::vector<std::string>> rows{};
    int selectedRow = -1;
    int invalidateCount = 0;  // a drawing's: how often its picture was asked for again
    // A combo box's items, the chosen one (its text is the control's text) and whether its list is open.
    std::vector<std::string> items{};
    int chosenItem = -1;
    bool droppedDown = false;
  };
  // What a WM_DRAWITEM's handler drew, in order.
  struct Shape {
    enum class Kind { Fill, Line, Text } kind;
    CRect rect{};                  // Fill
    std::vector<CPoint> points{};  // Line
    CPen pen{};                    // Line
    CPoint at{};                   // Text
    std::string text{};            // Text, code page 936
    UINT align = 0;                // Text
    COLORREF colour = 0;           // Fill, Text
  };
  struct DrawnIcon {
    int x, y;
    HICON icon;
  };
  struct Message {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
  };

  // `dialog` is the window's object when a modal run makes the window; Open names it otherwise.
  explicit MemoryControlHost(const DialogTemplate& dialogTemplate, CDialog* dialog = nullptr);
  ~MemoryControlHost() override;
  MemoryControlHost(const MemoryControlHost&) = delete;
  MemoryControlHost& operator=(const MemoryControlHost&) = delete;

  // Opens the window for `dialog` as a modal run does (CDialog::OpenWindow),
  // without the run. Returns WM_INITDIALOG's answer.
  LRESULT Open(CDialog& dialog);
  void Close();  // detaches the dialog: the window is gone
  CDialog* Dialog() const { return m_dialog; }

  // What RunModal does in place of the user; nothing by default.
  void SetRun(std::function<void()> run) { m_run = std::move(run); }

  // What the user does; a disabled window takes none of it, as a real one.
  // Typing replaces the text and notifies the dialog (EN_CHANGE).
  void Type(int id, std::string_view cp936Text);
  void Click(int id);         // BN_CLICKED from the button
  void Press(DialogKey key);  // as the dialog manager handles it (platform/DialogKeys.h)
  void PressEnter() { Press(DialogKey::kEnter); }
  void PressEscape() { Press(DialogKey::kEscape); }
  void PressF1() { Press(DialogKey::kHelp); }
  void SysCommand(UINT command, LPARAM lParam = 0);
  void Focus(int id);              // a Tab or a click moves the focus there
  void ClickRow(int id, int row);  // focuses the list and selects the row
  void PressDown();                // arrows move a focused list's selection by a row
  void PressUp();
  // A focused combo box: F4 opens and closes its list, Alt+Down opens it, a
  // character chooses the next item that starts with it; a click on an item
  // of the open list chooses it and closes the list. Enter and Esc in an open
  // list close it and reach no dialog key.
  void PressF4();
  void PressAltDown();
  void TypeCharacter(char c);
  void ClickItem(int id, int index);
  // Grids: a key down at the focus as the keyboard gives it (a virtual-key
  // code and kGridShift, kGridControl, kGridAlt), characters typed at the
  // focus, a click or a double click on a cell.
  void PressKey(UINT key, UINT modifiers = 0);
  void TypeText(std::string_view cp936Text);
  void ClickCell(int id, GridCell cell, bool shift = false);
  void DoubleClickCell(int id, GridCell cell);
  // Asks the dialog for a drawing control's picture, as a window shown or
  // invalidated does; Drawn() then holds it. False when no handler drew.
  bool PaintControl(int id);

  // What the window shows and what happened to it.
  Control* FindById(int id);
  const std::string& Text(int id);
  int SetTextCount(int id);
  int FocusId() const;  // 0 when no control has the focus
  bool WholeTextSelected(int id);
  const std::vector<Control>& Controls() const { return m_controls; }
  std::optional<int> EndResult() const { return m_endResult; }
  int EndDialogCount() const { return m_endDialogCount; }
  const std::vector<Message>& DefaultProcessed() const { return m_defaultProcessed; }
  bool DefaultProcessedContains(UINT message, WPARAM wParam) const;
  HICON BigIcon() const { return m_bigIcon; }
  HICON SmallIcon() const { return m_smallIcon; }
  int SetIconCount() const { return m_setIconCount; }
  const std::vector<DrawnIcon>& DrawnIcons() const { return m_drawnIcons; }
  const std::vector<Shape>& Drawn() const { return m_drawn; }
  int OpenPaintContexts() const { return m_openPaintContexts; }
  const CMenuItems& SystemMenu() const { return m_systemMenu; }
  // A grid's cells, and its open editor's text (null when no edit is open).
  GridCells* GridCellsOf(int id);
  const std::string* EditorText(int id);
  std::vector<std::string> EditorChoices(int id);  // what the open editor offers

  // Settable state of the window.
  void SetIconic(bool iconic) { m_iconic = iconic; }
  void SetClientRect(CRect rect) { m_clientRect = rect; }
  void SetPaintFails(bool fails) { m_paintFails = fails; }

  // DialogHost: the window in memory, its handle its own address.
  HWND Handle() override { return reinterpret_cast<HWND>(this); }
  bool IsEnabled() override { return m_enabled; }
  void Enable(bool enable) override { m_enabled = enable; }
  HWND FindControl(int id) override {
    Control* control = FindById(id);
    return control != nullptr ? ToHandle(*control) : nullptr;
  }
  HWND GetFocus() override { return m_focus != nullptr ? ToHandle(*m_focus) : nullptr; }
  void SetFocus(HWND control) override {
    if (Control* c = FromHandle(control)) m_focus = c;
  }
  CRect MapDialogRect(const CRect& dialogUnits) override;
  bool IsIconic() override { return m_iconic; }
  CRect GetClientRect() override { return m_clientRect; }
  void SetIcon(HICON icon, bool big) override {
    (big ? m_bigIcon : m_smallIcon) = icon;
    ++m_setIconCount;
  }
  CMenu* GetSystemMenu() override { return &m_systemMenu; }
  HDC BeginPaint() override;
  void EndPaint(HDC) override { --m_openPaintContexts; }
  PaintContext* Painting(HDC dc) override;
  // What a text measures on this host's paint contexts.
  static CSize TextExtent(std::string_view text);
  void Invalidate(HWND control) override {
    if (Control* c = FromHandle(control)) ++c->invalidateCount;
  }
  LRESULT DefaultProcessing(UINT message, WPARAM wParam, LPARAM lParam) override {
    m_defaultProcessed.push_back({message, wParam, lParam});
    return 0;
  }
  void EndDialog(int result) override {
    m_endResult = result;
    ++m_endDialogCount;
  }
  std::string GetText(HWND control) override {
    if (control == Handle()) return m_windowText;
    const Control* c = FromHandle(control);
    return c != nullptr ? c->text : std::string();
  }
  void SetText(HWND control, std::string_view text) override;
  void SelectAll(HWND control) override {
    if (Control* c = FromHandle(control)) c->wholeTextSelected = true;
  }
  ListHost* List(HWND control) override;
  ComboHost* Combo(HWND control) override;
  GridHost* Grid(HWND control) override;
  CRect GetControlRect(HWND control) override {
    const Control* c = FromHandle(control);
    return c != nullptr ? c->rect : CRect{};
  }
  void MoveControl(HWND control, const CRect& place) override {
    if (Control* c = FromHandle(control)) c->rect = place;
  }
  // The window resized by the user: its client area becomes `size`, and the dialog hears WM_SIZE.
  void Resize(int width, int height);

  // ModalWindow
  void RunModal() override;

private:
  class MemoryList;
  class MemoryCombo;
  class MemoryGrid;
  class MemoryPainting;

  bool TakesInput() const { return m_dialog != nullptr && m_enabled; }
  Control* FromHandle(HWND control);
  HWND ToHandle(Control& control) { return reinterpret_cast<HWND>(&control); }
  void Notify(Control& control, UINT code);
  MemoryList* ListOf(Control& control);
  MemoryGrid* MemoryGridOf(const Control& control);
  void TabFrom(Control& control, bool backwards);
  void MoveSelection(int step);
  MemoryCombo* ComboOf(Control& control);
  Control* FocusedCombo();

  const DialogTemplate& m_template;
  std::vector<Control> m_controls;  // never resized after construction: handles point into it
  CDialog* m_dialog = nullptr;
  std::string m_windowText;  // the title
  Control* m_focus = nullptr;
  bool m_enabled = true;
  bool m_iconic = false;
  bool m_paintFails = false;
  CRect m_clientRect;
  CMenuItems m_systemMenu;
  HICON m_bigIcon = nullptr;
  HICON m_smallIcon = nullptr;
  int m_setIconCount = 0;
  std::vector<DrawnIcon> m_drawnIcons;
  int m_openPaintContexts = 0;
  char m_paintContext = 0;    // its address is the paint context's handle
  char m_drawingContext = 0;  // a drawing control's, while its WM_DRAWITEM is handled
  bool m_drawing = false;
  std::vector<Shape> m_drawn;
  std::vector<Message> m_defaultProcessed;
  std::optional<int> m_endResult;
  int m_endDialogCount = 0;
  std::function<void()> m_run;
  std::vector<std::unique_ptr<MemoryList>> m_lists;    // one for each list control
  std::vector<std::unique_ptr<MemoryCombo>> m_combos;  // one for each combo box
  std::vector<std::unique_ptr<MemoryGrid>> m_grids;    // one for each grid control
  std::unique_ptr<MemoryPainting> m_painting;
};
