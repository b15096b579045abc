#pragma once

struct DialogTemplate;
class CWnd;

// The keys the dialog manager handles in every dialog window, whichever
// windowing layer shows it. A layer tells which key was pressed; what it
// means is decided here, so every layer's dialogs answer alike.
enum class DialogKey {
  kEnter,       // Enter
  kEscape,      // Esc
  kHelp,        // F1
  kClose,       // Alt+F4
  kSystemMenu,  // Alt+Space, Shift+F10, the menu key
};

// Delivers `key` to `dialog`, whose window is made from `tmpl`:
// - Enter presses the push button with the focus; else the template's default
//   push button; else sends the OK command from no control. A disabled button
//   is not pressed.
// - Esc sends the Cancel command, from the control with its id if there is one.
// - F1 sends WM_HELP; Alt+F4 the Close system command; the system menu keys
//   the keyboard's system command (SC_KEYMENU).
void PressDialogKey(CWnd& dialog, const DialogTemplate& tmpl, DialogKey key);
