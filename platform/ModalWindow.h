#pragma once

#include "platform/DialogHost.h"
#include "platform/Types.h"

#include <memory>

class CDialog;
struct DialogTemplate;

// The window of one modal run. Beyond what every dialog window has
// (DialogHost), it takes the one step of a run only a windowing layer can
// take. CDialog::DoModal does everything around it: the owner, the opening,
// the result.
class ModalWindow : public DialogHost {
public:
  // Opens the window for `dialog`, its owner already disabled: WM_INITDIALOG
  // delivered and the focus where the answer puts it. Here, the framework's
  // own opening (CDialog::OpenWindow) of a window already made; a windowing
  // layer whose dialog manager makes and opens windows itself does it then.
  // False when the window cannot be made.
  virtual bool OpenModal(CDialog& dialog);

  // Places and shows the window, runs its loop until EndDialog ends it, then
  // hides it; the activation goes back to its owner once the owner takes
  // input again, at the latest when the window goes.
  virtual void RunModal() = 0;
};

// What a windowing layer installs so that dialogs can run: a window made from
// a template for a dialog object, owned by `owner` (null for none). The window
// is not yet attached to the dialog and not yet shown.
class ModalWindows {
public:
  virtual ~ModalWindows() = default;
  virtual std::unique_ptr<ModalWindow> CreateModalWindow(CDialog& dialog, const DialogTemplate& tmpl, HWND owner) = 0;
};

ModalWindows* AfxGetModalWindows();
void AfxSetModalWindows(ModalWindows* windows);
