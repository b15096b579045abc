#pragma once

#include "platform/CDialog.h"
#include "platform/CRect.h"
#include "platform/Types.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The open window of a modal run as a user meets it: keys, clicks, typing,
// the system menu, and what the window shows. Each windowing layer's driver
// realises it the way a user reaches that layer's windows.
class UserWindow {
public:
  virtual ~UserWindow() = default;

  virtual void PressEnter() = 0;
  virtual void PressEscape() = 0;
  virtual void PressAltF4() = 0;
  virtual void ClickCloseBox() = 0;
  // Opens the system menu and chooses the item that sends `command`.
  virtual void ChooseFromSystemMenu(unsigned command) = 0;
  // An item of a menu as it shows: its text in UTF-8 and the command it sends;
  // "-" and 0 for a separator.
  struct MenuItem {
    std::string text;
    unsigned command;
    bool operator==(const MenuItem&) const = default;
  };
  // The system menu's items as it shows them.
  virtual std::vector<MenuItem> SystemMenuAsShown() = 0;

  virtual void Type(int id, std::string_view utf8) = 0;  // replaces the control's text
  virtual void Click(int id) = 0;
  virtual void Focus(int id) = 0;         // as a Tab or a click onto the control would
  virtual std::string Shown(int id) = 0;  // the control's text as shown (a combo box's choice), UTF-8
  virtual int FocusId() = 0;              // the control with the keyboard focus; 0 for none

  // Lists and drawings.
  virtual void FocusOn(int id) = 0;  // as a Tab that stops there
  virtual void ClickRow(int id, int row) = 0;
  virtual void PressDown() = 0;  // the arrow
  // A list as shown, UTF-8: the headings, then each row's texts.
  virtual std::vector<std::vector<std::string>> ListShown(int id) = 0;
  virtual int SelectedRow(int id) = 0;  // the list's selected row; -1 for none
  // Lets the window do what it was asked (repaint what was invalidated) until
  // `done` holds, within the step's wait; false when it never does.
  virtual bool WaitFor(const std::function<bool()>& done) = 0;
  // The colour a drawing control shows at x,y of its pixels.
  virtual COLORREF ColourAt(int id, int x, int y) = 0;

  // Combo boxes, to the control with the focus (or its open list).
  virtual void PressUp() = 0;
  virtual void PressF4() = 0;
  virtual void PressAltDown() = 0;
  virtual void TypeCharacter(char c) = 0;  // a printable ASCII character
  virtual bool IsDroppedDown(int id) = 0;  // the box's list shows
  // Grids: a click (with Shift held or not) or a double click on a cell; a key
  // down and up at the focus, by its virtual-key code (VK_F2, 'Z') with
  // kGridShift, kGridControl or kGridAlt held; characters typed at the focus,
  // one by one, as the keyboard or the input method gives them.
  virtual void ClickCell(int id, int row, int column, bool shift) = 0;
  virtual void DoubleClickCell(int id, int row, int column) = 0;
  virtual void PressKey(unsigned key, unsigned modifiers) = 0;
  virtual void TypeText(std::string_view utf8) = 0;
  // A grid as shown, UTF-8: the headings, then each row's texts.
  virtual std::vector<std::vector<std::string>> GridShown(int id) = 0;
  // The text of the grid's open editor, UTF-8; "(no editor)" while none is open.
  virtual std::string EditorShown(int id) = 0;
  // The choices the open editor offers, UTF-8, in order; none without.
  virtual std::vector<std::string> EditorChoices(int id) = 0;

  // The window's rectangle on the screen, frame included; none where windows
  // have no place (in memory).
  virtual std::optional<CRect> FrameOnScreen() = 0;

  // What the program's scenarios need besides (tests/scenarios).
  virtual void PressF1() = 0;
  virtual void PressSpace() = 0;  // presses a focused button
  // Whether edit `id` shows its whole text selected; an empty text counts.
  virtual bool WholeTextSelected(int id) = 0;
  virtual std::string Title() = 0;  // the window's caption, UTF-8
  // Every control's text as shown, UTF-8, in the template's order.
  virtual std::vector<std::string> TextsShown() = 0;

  // A message box as it showed: its texts in UTF-8, its buttons, its icon,
  // the box it belonged to, whether this window took input meanwhile, and
  // whether the framework held it enabled (its CWnd's IsWindowEnabled).
  struct Box {
    std::string caption;
    std::string text;
    int buttons = 0;
    bool warning = false;  // the warning (exclamation) icon
    int over = -1;         // the index of the box it belongs to; -1 for this window
    bool windowTookInput = true;
    bool windowEnabled = true;
  };
  // The user in a box that shows.
  class BoxUser {
  public:
    virtual ~BoxUser() = default;
    virtual void PressF1() = 0;
  };
  // Does `act`, and reads every message box that opens meanwhile (over this
  // window or over such a box) and answers it with Enter; `inFirst`, when
  // given, is done in the first box before it is answered. Returns the boxes
  // in the order they opened.
  virtual std::vector<Box> AnswerBoxes(const std::function<void()>& act,
                                       const std::function<void(BoxUser&)>& inFirst = {}) = 0;
  // Does `act`, which opens a modal dialog over this window, and calls
  // `inside` once in that dialog's window when it is up; `inside` ends it.
  // False when no dialog opened.
  virtual bool InDialogItOpens(const std::function<void()>& act, const std::function<void(UserWindow&)>& inside) = 0;
};

// Runs dialogs modally on one windowing layer.
class HostDriver {
public:
  virtual ~HostDriver() = default;
  // Runs `dialog` with DoModal and calls `inside` once inside the run, with its
  // window open; a window `inside` leaves open is broken off, so DoModal gives
  // -1. Returns DoModal's result.
  virtual int Run(CDialog& dialog, const std::function<void(UserWindow&)>& inside) = 0;

  // What the help engine was asked since the outermost Run began, when this
  // layer can tell; its engine never starts.
  struct HelpRequest {
    std::string file;
    UINT command;
    DWORD data;
    bool operator==(const HelpRequest&) const = default;
  };
  virtual std::optional<std::vector<HelpRequest>> HelpAsked() = 0;
};

// The driver the contract runs against; each test program's main sets it.
void SetHostDriver(HostDriver* driver);
HostDriver& Driver();
