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
  // Places and shows the window, runs its loop until EndDialog ends it, then
  // hides it and gives the activation back to its owner.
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
