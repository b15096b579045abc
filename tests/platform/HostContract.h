#pragma once

#include "platform/CDialog.h"
#include "platform/Types.h"

#include <functional>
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
  virtual void Focus(int id) = 0;  // as a Tab or a click onto the control would
  virtual std::string Shown(int id) = 0;  // the control's text as shown (a combo box's choice), UTF-8
  virtual int FocusId() = 0;              // the control with the keyboard focus; 0 for none

  // Lists and drawings.
  virtual void FocusOn(int id) = 0;  // as a Tab that stops there
  virtual void ClickRow(int id, int row) = 0;
  virtual void PressDown() = 0;  // the arrow
  // A list as shown, UTF-8: the headings, then each row's texts.
  virtual std::vector<std::vector<std::string>> ListShown(int id) = 0;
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
};

// Runs dialogs modally on one windowing layer.
class HostDriver {
public:
  virtual ~HostDriver() = default;
  // Runs `dialog` with DoModal and calls `inside` once inside the run, with its
  // window open; a window `inside` leaves open is broken off, so DoModal gives
  // -1. Returns DoModal's result.
  virtual int Run(CDialog& dialog, const std::function<void(UserWindow&)>& inside) = 0;
};

// The driver the contract runs against; each test program's main sets it.
void SetHostDriver(HostDriver* driver);
HostDriver& Driver();
